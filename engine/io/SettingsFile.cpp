#include "engine/io/SettingsFile.h"

#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng::SettingsFile {

namespace {

using json = nlohmann::json;

// Streams the file and accepts only the one shape. A fault of the file as a whole (not JSON, not an
// object, a key twice) stops the parse at once; an entry whose value cannot be read is left out with
// its reason, and the rest of the file is kept. Nothing beyond one entry's value is ever built.
class Reader : public nlohmann::json_sax<json> {
public:
    Reader(SettingsMap& out, std::vector<SkippedEntry>& skipped) : out_(out), skipped_(skipped) {}
    std::string error;
    bool complete = false;

    bool null() override { return scalar(std::nullopt, "null value"); }
    bool boolean(bool) override { return scalar(std::nullopt, "bool value"); }
    bool number_integer(number_integer_t v) override { return scalar(integer(static_cast<long double>(v)), {}); }
    bool number_unsigned(number_unsigned_t v) override { return scalar(integer(static_cast<long double>(v)), {}); }
    bool number_float(number_float_t v, const string_t&) override {
        return scalar(kind_ == Kind::Float ? floating(v) : Parsed{std::nullopt, "unexpected number"}, {});
    }
    bool string(string_t& v) override {
        if (kind_ == Kind::Text) return scalar(Parsed{SettingsValue(std::move(v)), {}}, {});
        if (kind_ == Kind::Float) {
            if (v == "NaN") return scalar(Parsed{std::numeric_limits<float>::quiet_NaN(), {}}, {});
            if (v == "Infinity") return scalar(Parsed{std::numeric_limits<float>::infinity(), {}}, {});
            if (v == "-Infinity") return scalar(Parsed{-std::numeric_limits<float>::infinity(), {}}, {});
        }
        return scalar(std::nullopt, "unexpected text");
    }
    bool binary(binary_t&) override { return scalar(std::nullopt, "binary value"); }
    bool start_object(std::size_t) override { return open(true); }
    bool start_array(std::size_t) override { return open(false); }
    bool key(string_t& k) override {
        if (depth_ == 1) {
            if (!keys_.insert(k).second) return fail("duplicate key '" + k + "'");
            key_ = std::move(k);
            startEntry();
            return true;
        }
        if (depth_ == 2 && entryWhy_.empty()) {
            if (kind_ != Kind::None || value_) return bad("more than one value");
            if (k == "int") kind_ = Kind::Int;
            else if (k == "float") kind_ = Kind::Float;
            else if (k == "text") kind_ = Kind::Text;
            else return bad("unknown value type '" + k + "'");
        }
        return true;
    }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
        return fail("not JSON at byte " + std::to_string(position) + ": " + e.what());
    }

private:
    enum class Kind { None, Int, Float, Text };
    // A value read, or why it cannot be.
    struct Parsed {
        std::optional<SettingsValue> value;
        std::string why;
    };

    bool fail(std::string why) {
        if (error.empty()) error = std::move(why);
        return false;
    }
    // Marks the current entry unreadable; its remaining events are passed over.
    bool bad(std::string why) {
        if (entryWhy_.empty()) entryWhy_ = std::move(why);
        return true;
    }
    void startEntry() {
        kind_ = Kind::None;
        value_.reset();
        entryWhy_.clear();
    }
    void finishEntry() {
        if (entryWhy_.empty() && !value_) entryWhy_ = "missing value";
        if (entryWhy_.empty()) out_.emplace(key_, std::move(*value_));
        else skipped_.push_back({key_, entryWhy_});
    }
    bool open(bool object) {
        if (depth_ == 0) {
            if (complete || !object) return fail("not a JSON object");
            depth_ = 1;
            return true;
        }
        // An entry's value is an object holding one typed value; a list there, or anything nested
        // inside it, makes the entry unreadable.
        if ((depth_ == 1 && !object) || depth_ == 2) bad(object ? "unexpected object" : "unexpected list");
        ++depth_;
        return true;
    }
    bool close() {
        if (depth_ == 1) {
            depth_ = 0;
            complete = true;
            return true;
        }
        if (depth_ == 2) finishEntry();
        --depth_;
        return true;
    }
    // A plain value: outside the root it breaks the file, as an entry it is unreadable.
    bool scalar(std::optional<Parsed> parsed, const char* what) {
        if (depth_ == 0) return fail("not a JSON object");
        if (depth_ == 1) {
            startEntry();
            bad(what ? what : "unexpected number");
            finishEntry();
            return true;
        }
        if (depth_ > 2 || !entryWhy_.empty()) return true;
        if (!parsed) return bad(what);
        if (kind_ == Kind::None || value_) return bad("unexpected value");
        if (!parsed->value) return bad(parsed->why);
        value_ = std::move(parsed->value);
        return true;
    }
    Parsed integer(long double v) const {
        if (kind_ == Kind::Float) return floating(static_cast<double>(v));
        if (kind_ != Kind::Int) return {std::nullopt, "unexpected number"};
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
            return {std::nullopt, "integer out of range"};
        return {SettingsValue(static_cast<int32_t>(v)), {}};
    }
    static Parsed floating(double v) {
        if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
            return {std::nullopt, "float out of range"};
        return {SettingsValue(static_cast<float>(v)), {}};
    }

    SettingsMap& out_;
    std::vector<SkippedEntry>& skipped_;
    std::set<std::string> keys_;
    int depth_ = 0;
    Kind kind_ = Kind::None;
    std::optional<SettingsValue> value_;
    std::string entryWhy_;
    std::string key_;
};

json floatJson(float f) {
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    return static_cast<double>(f);
}

} // namespace

std::string encode(const SettingsMap& values) {
    json root = json::object();
    for (const auto& [key, value] : values) {
        if (const auto* i = std::get_if<int32_t>(&value)) root[key] = {{"int", *i}};
        else if (const auto* f = std::get_if<float>(&value)) root[key] = {{"float", floatJson(*f)}};
        else root[key] = {{"text", std::get<std::string>(value)}};
    }
    // Texts that are not valid UTF-8 are stored with replacement characters rather than not at all.
    return root.dump(1, ' ', false, json::error_handler_t::replace) + "\n";
}

bool decode(std::span<const uint8_t> bytes, SettingsMap& out, std::string& error, std::vector<SkippedEntry>* skipped) {
    out.clear();
    std::vector<SkippedEntry> passedOver;
    if (bytes.size() > MaxBytes) {
        error = "file larger than " + std::to_string(MaxBytes) + " bytes";
        return false;
    }
    Reader reader(out, passedOver);
    const bool ok = json::sax_parse(bytes.begin(), bytes.end(), &reader, nlohmann::detail::input_format_t::json, true);
    if (!ok || !reader.complete) {
        error = reader.error.empty() ? "incomplete file" : reader.error;
        out.clear();
        return false;
    }
    if (skipped) *skipped = std::move(passedOver);
    return true;
}

} // namespace eng::SettingsFile
