/*
 * Loads saved-record fixtures and compares a record graph with its JSON dump. DumpMatcher starts
 * at root(), walks record and dump side by side through match() and value(), and gathers each
 * difference in errors with the path to it, so one run can report many. Its id tables last as long
 * as the matcher, so each graph needs a matcher of its own, and an empty errors list after root()
 * means the two agree.
 */
#pragma once
// Test helpers for saved records: fixture files, and a matcher that checks a record graph against
// its JSON dump ({"$id", "$type", "$lib", fields...}, {"$ref": id} for an object met before,
// {"$enum", "$lib", "value"}, lists as {"$id", "$type", "$lib", "_size", "items"}), identity included.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/nrbf/Describe.h"

namespace spytest {

inline std::string fixturePath(const std::string& name) { return std::string(SPY_TEST_FIXTURES) + "/saves/" + name; }

inline std::vector<uint8_t> fixtureBytes(const std::string& name) {
    std::vector<uint8_t> bytes;
    // EXPECT rather than ASSERT, because ASSERT can only be used in functions that return void.
    // After a failed read the test goes on with whatever bytes holds.
    EXPECT_TRUE(eng::Files::readPath(fixturePath(name), bytes)) << name;
    return bytes;
}

inline std::string fixtureText(const std::string& name) {
    // A file that cannot be opened gives an empty string and reports no failure here.
    std::ifstream in(fixturePath(name));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class DumpMatcher {
public:
    using json = nlohmann::json;

    template <eng::nrbf::Record R>
    void root(const std::shared_ptr<R>& record, const json& dump) {
        match(record, dump, std::string(R::nrbfType.fullName));
    }

    std::vector<std::string> errors;

private:
    void fail(const std::string& path, const std::string& what) { errors.push_back(path + ": " + what); }

    // True when the dump is a back reference (and checks it) or null; false when it defines an object.
    bool reference(const void* object, const json& dump, const std::string& path) {
        if (dump.is_null()) {
            if (object) fail(path, "expected null");
            return true;
        }
        if (!object) {
            fail(path, "unexpected null");
            return true;
        }
        if (dump.contains("$ref")) {
            auto it = byId_.find(dump["$ref"].get<int>());
            // A reference must lead to the very same object, not an equal copy: if id 5 was
            // defined by one pointer, each later reference to 5 has to hold that pointer.
            if (it == byId_.end() || it->second != object) fail(path, "does not share the referenced object");
            return true;
        }
        if (!seen_.insert(object).second) fail(path, "is an object already met under another id");
        // Recorded before the caller compares any fields, so a cycle that leads back to this
        // object finds its id and the walk ends there.
        byId_[dump["$id"].get<int>()] = object;
        return false;
    }

    template <eng::nrbf::Record R>
    void match(const std::shared_ptr<R>& record, const json& dump, const std::string& path) {
        if (reference(record.get(), dump, path)) return;
        if (dump["$type"] != R::nrbfType.fullName) fail(path, "type " + dump["$type"].dump());
        if (dump["$lib"] != R::nrbfType.library) fail(path, "library " + dump["$lib"].dump());
        size_t fields = 0;
        eng::nrbf::forEachField<R>([&](const auto& f) {
            ++fields;
            const std::string name(f.name);
            // The dump is const, and nlohmann's const operator[] must not be given a missing key.
            // The return leaves only this field's lambda; the remaining fields are still compared.
            if (!dump.contains(name)) return fail(path, "missing field " + name);
            value((*record).*(f.member), dump[name], path + "." + name);
        });
        // The 3 are $id, $type and $lib, so a record of 4 fields needs 7 keys. This catches dump
        // fields that the record does not have.
        if (dump.size() != fields + 3) fail(path, "field count differs");
    }

    template <class F>
    void value(const F& v, const json& dump, const std::string& path) {
        using namespace eng::nrbf;
        if constexpr (std::is_same_v<F, bool> || std::is_same_v<F, int32_t> || std::is_same_v<F, int64_t>) {
            // A dump value of 3.5 has to be refused here, since get() would cut it to 3 and could
            // then match.
            if (!dump.is_number_integer() && !dump.is_boolean()) return fail(path, "not a whole number");
            if (dump.get<F>() != v) fail(path, std::to_string(v) + " != " + dump.dump());
        } else if constexpr (std::is_floating_point_v<F>) {
            // Narrowed to the field's type first: 0.1 as a double differs from 0.1f, but equals it
            // once cast. NaN matches NaN, and the sign bit tells -0.0 from 0.0, which compare
            // equal.
            const F expected = static_cast<F>(dump.get<double>());
            if (!(expected == v || (std::isnan(expected) && std::isnan(v))) || std::signbit(expected) != std::signbit(v))
                fail(path, std::to_string(v) + " != " + dump.dump());
        } else if constexpr (std::is_same_v<F, std::string>) {
            if (dump != v) fail(path, "'" + v + "' != " + dump.dump());
        } else if constexpr (std::is_same_v<F, std::optional<std::string>>) {
            if (v ? dump != *v : !dump.is_null()) fail(path, "'" + v.value_or("<null>") + "' != " + dump.dump());
        } else if constexpr (SavedEnum<F>) {
            const TypeName t = nrbfType(F{});
            if (dump["$enum"] != t.fullName || dump["$lib"] != t.library || dump["value"] != static_cast<int32_t>(v))
                fail(path, "enum differs: " + dump.dump());
        } else if constexpr (SharedRecord<F>::value) {
            match(v, dump, path);
        } else {
            using E = typename ListOf<F>::Element;
            // Lists carry ids too, so a list shared by two records is checked for identity like a
            // record.
            if (reference(v.get(), dump, path)) return;
            if (dump["$type"] != listTypeName<E>() || dump["$lib"] != "mscorlib") fail(path, "list type differs");
            // Leaves before the loop, which indexes both sides by v's size.
            if (dump["_size"] != v->size() || dump["items"].size() != v->size()) return fail(path, "list size differs");
            for (size_t i = 0; i < v->size(); ++i) value((*v)[i], dump["items"][i], path + "[" + std::to_string(i) + "]");
        }
    }

    // Holds bare addresses, so the record graph must outlive the matching.
    std::map<int, const void*> byId_;
    std::set<const void*> seen_;
};

// Record type names of a listing (.records.txt), in order.
inline std::vector<std::string> listedRecordTypes(const std::string& listing) {
    std::vector<std::string> types;
    std::istringstream in(listing);
    std::string line;
    while (std::getline(in, line)) {
        // At least 8 characters also keeps substr(6) within the line. Of what follows the first
        // six characters, only the first word counts, and one ending in a colon is not a type.
        if (line.size() < 8 || line.rfind("--", 0) == 0) continue;
        std::istringstream words(line.substr(6));
        std::string word;
        words >> word;
        if (!word.empty() && word.back() != ':') types.push_back(word);
    }
    return types;
}

} // namespace spytest
