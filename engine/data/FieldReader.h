#pragma once
// Reads a described type's fields from a JSON object by field name, strictly: every key must name a
// field, every value must fit its field's type and range; a missing key keeps the field's default.
// Handles are written as "#id" (an object or component of the same template) or "@Name" (a loaded
// template), and are resolved through the reader's resolver.
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/gtc/type_precision.hpp>
#include <glm/vec4.hpp>
#include <glm/ext/vector_uint4_sized.hpp>
#include <nlohmann/json.hpp>

#include "engine/data/DataError.h"
#include "engine/math/Color.h"
#include "engine/math/Rotation.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace eng {

class Object;
class Component;
class Material;
class Transform;

// Names of an enumeration's values for designer data. Specialise with
//   static constexpr std::array<std::pair<std::string_view, E>, N> values{{{"A", E::A}, ...}};
// Without one, an enumeration is read from its integer value.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::values; };

// Where a value is being read: for error messages and reference resolution.
struct ReadContext {
    std::string file;
    std::string record;
    // Resolves "#id" and "@Name" to an object or component; returns nullptr when unknown.
    // The requested component type is checked by the caller through dynamic_cast.
    std::function<Object*(std::string_view ref)> resolveObject;
};

class Transform;

namespace detail {
Component* findComponentIn(Object& object, bool (*matches)(Component&));
// The object's transform, held as long as the object lives.
Handle<Transform> transformHandleOf(Object& object);
template <class T>
bool componentIs(Component& c) {
    if constexpr (std::is_same_v<T, Component>)
        return true;
    else
        return dynamic_cast<T*>(&c) != nullptr;
}
} // namespace detail

class FieldReader {
public:
    FieldReader(const nlohmann::json& object, ReadContext& ctx, std::string path = {})
        : json_(object), ctx_(ctx), path_(std::move(path)) {
        if (!json_.is_object()) fail("", "expected an object");
    }

    // Reads every described field of `value`, then refuses keys that name no field.
    template <class T>
    void readAll(T& value) {
        value.describe(*this);
        for (auto it = json_.begin(); it != json_.end(); ++it)
            if (!seen_.count(it.key())) fail(it.key(), "no such field");
    }

    template <class F>
    void operator()(std::string_view name, F& field) {
        const std::string key(name);
        seen_.insert(key);
        auto it = json_.find(key);
        if (it == json_.end()) return;
        read(*it, field, key);
    }

    [[noreturn]] void fail(const std::string& field, const std::string& what) const {
        throw DataError(ctx_.file, ctx_.record, path_.empty() ? field : (field.empty() ? path_ : path_ + "." + field),
                        what);
    }

private:
    template <class F>
    void read(const nlohmann::json& j, F& out, const std::string& field) {
        if constexpr (std::is_same_v<F, bool>) {
            if (!j.is_boolean()) fail(field, "expected true or false");
            out = j.get<bool>();
        } else if constexpr (std::is_integral_v<F>) {
            if (!j.is_number_integer()) fail(field, "expected a whole number");
            if constexpr (std::is_unsigned_v<F>) {
                if (j.is_number_unsigned()) {
                    const auto v = j.get<uint64_t>();
                    if (v > std::numeric_limits<F>::max()) fail(field, "number out of range");
                    out = static_cast<F>(v);
                } else {
                    const auto v = j.get<int64_t>();
                    if (v < 0 || static_cast<uint64_t>(v) > std::numeric_limits<F>::max())
                        fail(field, "number out of range");
                    out = static_cast<F>(v);
                }
            } else {
                if (j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
                    fail(field, "number out of range");
                const auto v = j.get<int64_t>();
                if (v < std::numeric_limits<F>::min() || v > std::numeric_limits<F>::max())
                    fail(field, "number out of range");
                out = static_cast<F>(v);
            }
        } else if constexpr (std::is_floating_point_v<F>) {
            if (!j.is_number()) fail(field, "expected a number");
            const double v = j.get<double>();
            if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<F>::max()))
                fail(field, "number out of range");
            out = static_cast<F>(v);
        } else if constexpr (std::is_same_v<F, std::string>) {
            if (!j.is_string()) fail(field, "expected a text");
            out = j.get<std::string>();
        } else if constexpr (std::is_enum_v<F>) {
            readEnum(j, out, field);
        } else if constexpr (std::is_same_v<F, glm::vec2>) {
            readFloats(j, &out.x, 2, field);
        } else if constexpr (std::is_same_v<F, glm::vec3>) {
            readFloats(j, &out.x, 3, field);
        } else if constexpr (std::is_same_v<F, glm::vec4>) {
            readFloats(j, &out.x, 4, field);
        } else if constexpr (std::is_same_v<F, glm::ivec2>) {
            std::array<int, 2> v{};
            read(j, v, field);
            out = glm::ivec2(v[0], v[1]);
        } else if constexpr (std::is_same_v<F, glm::u8vec4>) {
            // Bytes as a list, or a colour.
            if (j.is_array()) {
                std::array<uint8_t, 4> v{};
                read(j, v, field);
                out = glm::u8vec4(v[0], v[1], v[2], v[3]);
            } else {
                Color c;
                readColor(j, c, field);
                out = glm::u8vec4(toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a));
            }
        } else if constexpr (std::is_same_v<F, std::shared_ptr<Material>>) {
            readMaterial(j, out, field);
        } else if constexpr (IsSharedPtr<F>::value) {
            // Other shared run-time objects are not designer data: only null is accepted.
            if (!j.is_null()) fail(field, "only null can be given here");
            out.reset();
        } else if constexpr (std::is_same_v<F, glm::quat>) {
            glm::vec3 e{};
            readFloats(j, &e.x, 3, field);  // Euler angles in degrees
            out = euler(e.x, e.y, e.z);
        } else if constexpr (std::is_same_v<F, Color>) {
            readColor(j, out, field);
        } else if constexpr (IsHandle<F>::value) {
            readHandle(j, out, field);
        } else if constexpr (IsOptional<F>::value) {
            if (j.is_null()) {
                out.reset();
            } else {
                typename F::value_type v{};
                read(j, v, field);
                out = std::move(v);
            }
        } else if constexpr (IsVector<F>::value) {
            if (!j.is_array()) fail(field, "expected a list");
            F items;
            items.reserve(j.size());
            for (size_t i = 0; i < j.size(); ++i) {
                typename F::value_type v{};
                read(j[i], v, field + "[" + std::to_string(i) + "]");
                items.push_back(std::move(v));
            }
            out = std::move(items);
        } else if constexpr (IsArray<F>::value) {
            if (!j.is_array() || j.size() != out.size())
                fail(field, "expected a list of " + std::to_string(out.size()) + " values");
            for (size_t i = 0; i < out.size(); ++i) read(j[i], out[i], field + "[" + std::to_string(i) + "]");
        } else if constexpr (IsStringMap<F>::value) {
            if (!j.is_object()) fail(field, "expected an object of named values");
            F items;
            for (auto it = j.begin(); it != j.end(); ++it) {
                typename F::mapped_type v{};
                read(*it, v, field + "." + it.key());
                items.emplace(it.key(), std::move(v));
            }
            out = std::move(items);
        } else if constexpr (requires(F& f, FieldReader& r) { f.describe(r); }) {
            FieldReader nested(j, ctx_, path_.empty() ? field : path_ + "." + field);
            nested.readAll(out);
        } else {
            static_assert(sizeof(F) == 0, "this field type cannot be read from designer data");
        }
    }

    template <class M>
    struct IsStringMap : std::false_type {};
    template <class V, class C, class A>
    struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {};

    void readFloats(const nlohmann::json& j, float* out, size_t n, const std::string& field) {
        if (!j.is_array() || j.size() != n) fail(field, "expected a list of " + std::to_string(n) + " numbers");
        for (size_t i = 0; i < n; ++i) read(j[i], out[i], field + "[" + std::to_string(i) + "]");
    }

    void readColor(const nlohmann::json& j, Color& out, const std::string& field);
    static uint8_t toByte(float channel);
    // null, or {"name": "...", "colors": {"_Name": colour}, "floats": {"_Name": number}, "renderQueue": n}:
    // the parameters the material's shader declares, with their values.
    void readMaterial(const nlohmann::json& j, std::shared_ptr<Material>& out, const std::string& field);

    template <class E>
    void readEnum(const nlohmann::json& j, E& out, const std::string& field) {
        if constexpr (NamedEnum<E>) {
            if (j.is_string()) {
                for (const auto& [name, value] : EnumNames<E>::values)
                    if (name == j.get<std::string>()) {
                        out = value;
                        return;
                    }
                fail(field, "unknown value '" + j.get<std::string>() + "'");
            }
        }
        using U = std::underlying_type_t<E>;
        U raw{};
        read(j, raw, field);
        if constexpr (NamedEnum<E>) {
            // A number must still be one of the named values.
            bool known = false;
            for (const auto& entry : EnumNames<E>::values) known = known || static_cast<U>(entry.second) == raw;
            if (!known) fail(field, "unknown value " + std::to_string(raw));
        }
        out = static_cast<E>(raw);
    }

    template <class T>
    void readHandle(const nlohmann::json& j, Handle<T>& out, const std::string& field) {
        if (j.is_null()) {
            out = Handle<T>();
            return;
        }
        if (!j.is_string()) fail(field, "expected a reference (\"#id\" or \"@Template\")");
        const std::string ref = j.get<std::string>();
        Object* target = ctx_.resolveObject ? ctx_.resolveObject(ref) : nullptr;
        if (!target) fail(field, "unknown reference '" + ref + "'");
        if constexpr (std::is_same_v<T, Object>) {
            out = Handle<T>(target);
        } else if constexpr (std::is_same_v<T, Transform>) {
            out = detail::transformHandleOf(*target);
        } else {
            Component* c = detail::findComponentIn(*target, &detail::componentIs<T>);
            if (!c) fail(field, "'" + ref + "' has no component of the field's type");
            out = Handle<T>(*dynamic_cast<T*>(c));  // the reference form: c is known to be there
        }
    }

    const nlohmann::json& json_;
    ReadContext& ctx_;
    std::string path_;
    std::set<std::string> seen_;
};

} // namespace eng
