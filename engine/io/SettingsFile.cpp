#include "engine/io/SettingsFile.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace eng::SettingsFile {

namespace {

using json = nlohmann::json;

// Streams the file and accepts only the one shape; returning false stops the parse at once, so no
// nesting or size beyond that shape is ever built.
class Reader : public nlohmann::json_sax<json> {
public:
    explicit Reader(SettingsMap& out) : out_(out) {}
    std::string error;
    bool complete = false;

    bool null() override { return fail("null value"); }
    bool boolean(bool) override { return fail("bool value"); }
    bool number_integer(number_integer_t v) override { return integer(static_cast<long double>(v)); }
    bool number_unsigned(number_unsigned_t v) override { return integer(static_cast<long double>(v)); }
    bool number_float(number_float_t v, const string_t&) override {
        if (depth_ != 2 || kind_ != Kind::Float) return fail("unexpected number");
        return putFloat(v);
    }
    bool string(string_t& v) override {
        if (depth_ != 2) return fail("unexpected text");
        if (kind_ == Kind::Text) return put(SettingsValue(std::move(v)));
        if (kind_ == Kind::Float) {
            if (v == "NaN") return put(std::numeric_limits<float>::quiet_NaN());
            if (v == "Infinity") return put(std::numeric_limits<float>::infinity());
            if (v == "-Infinity") return put(-std::numeric_limits<float>::infinity());
        }
        return fail("unexpected text");
    }
    bool binary(binary_t&) override { return fail("binary value"); }
    bool start_object(std::size_t) override {
        if (depth_ == 0 && !complete) {
            depth_ = 1;
            return true;
        }
        if (depth_ == 1 && haveKey_) {
            depth_ = 2;
            kind_ = Kind::None;
            filled_ = false;
            return true;
        }
        return fail("unexpected object");
    }
    bool key(string_t& k) override {
        if (depth_ == 1) {
            if (out_.count(k)) return fail("duplicate key '" + k + "'");
            key_ = std::move(k);
            haveKey_ = true;
            return true;
        }
        if (depth_ == 2 && kind_ == Kind::None && !filled_) {
            if (k == "int") kind_ = Kind::Int;
            else if (k == "float") kind_ = Kind::Float;
            else if (k == "text") kind_ = Kind::Text;
            else return fail("unknown value type '" + k + "'");
            return true;
        }
        return fail("unexpected key");
    }
    bool end_object() override {
        if (depth_ == 2) {
            if (!filled_) return fail("missing value for '" + key_ + "'");
            depth_ = 1;
            haveKey_ = false;
            return true;
        }
        if (depth_ == 1 && !haveKey_) {
            depth_ = 0;
            complete = true;
            return true;
        }
        return fail("unexpected end of object");
    }
    bool start_array(std::size_t) override { return fail("unexpected array"); }
    bool end_array() override { return fail("unexpected array"); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
        return fail("not JSON at byte " + std::to_string(position) + ": " + e.what());
    }

private:
    enum class Kind { None, Int, Float, Text };

    bool fail(std::string why) {
        if (error.empty()) error = std::move(why);
        return false;
    }
    bool integer(long double v) {
        if (depth_ != 2) return fail("unexpected number");
        if (kind_ == Kind::Float) return putFloat(static_cast<double>(v));
        if (kind_ != Kind::Int) return fail("unexpected number");
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
            return fail("integer out of range for '" + key_ + "'");
        return put(static_cast<int32_t>(v));
    }
    bool putFloat(double v) {
        if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
            return fail("float out of range for '" + key_ + "'");
        return put(static_cast<float>(v));
    }
    bool put(SettingsValue v) {
        if (filled_) return fail("two values for '" + key_ + "'");
        out_.emplace(key_, std::move(v));
        filled_ = true;
        kind_ = Kind::None;
        return true;
    }

    SettingsMap& out_;
    int depth_ = 0;
    bool haveKey_ = false;
    bool filled_ = false;
    Kind kind_ = Kind::None;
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

bool decode(std::span<const uint8_t> bytes, SettingsMap& out, std::string& error) {
    out.clear();
    if (bytes.size() > MaxBytes) {
        error = "file larger than " + std::to_string(MaxBytes) + " bytes";
        return false;
    }
    Reader reader(out);
    const bool ok = json::sax_parse(bytes.begin(), bytes.end(), &reader, nlohmann::detail::input_format_t::json, true);
    if (!ok || !reader.complete) {
        error = reader.error.empty() ? "incomplete file" : reader.error;
        out.clear();
        return false;
    }
    return true;
}

} // namespace eng::SettingsFile
