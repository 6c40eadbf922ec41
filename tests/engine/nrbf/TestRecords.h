#pragma once
// Small record types for the codec's own tests: one of every field kind, in a library of their own.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "engine/io/nrbf/Describe.h"

namespace nrbftest {

enum class Mode : int32_t { Off = 0, On = 1 };
constexpr eng::nrbf::TypeName nrbfType(Mode) { return {"Test.Mode", "TestLib"}; }

struct Leaf {
    std::optional<std::string> name;
    int32_t n = 0;

    static constexpr eng::nrbf::TypeName nrbfType{"Test.Leaf", "TestLib"};
    static constexpr auto nrbfFields() {
        return std::tuple{eng::nrbf::field("name", &Leaf::name), eng::nrbf::field("n", &Leaf::n)};
    }
};

// Fields inherited from a generic base are stored under the base's name.
template <class T>
struct Base {
    T inherited{};
};

struct Bag : Base<int64_t> {
    bool flag = false;
    int32_t i32 = 0;
    int64_t i64 = 0;
    float f32 = 0;
    double f64 = 0;
    std::string text;
    std::optional<std::string> note;
    Mode mode = Mode::Off;
    std::shared_ptr<Leaf> leaf;
    std::shared_ptr<Leaf> other;
    eng::nrbf::List<std::shared_ptr<Leaf>> leaves;
    eng::nrbf::List<std::string> words;

    static constexpr eng::nrbf::TypeName nrbfType{"Test.Bag", "TestLib"};
    static constexpr auto nrbfFields() {
        using eng::nrbf::field;
        return std::tuple{field("Base`1+inherited", &Bag::inherited),
                          field("flag", &Bag::flag),
                          field("i32", &Bag::i32),
                          field("i64", &Bag::i64),
                          field("f32", &Bag::f32),
                          field("f64", &Bag::f64),
                          field("text", &Bag::text),
                          field("note", &Bag::note),
                          field("mode", &Bag::mode),
                          field("leaf", &Bag::leaf),
                          field("other", &Bag::other),
                          field("leaves", &Bag::leaves),
                          field("words", &Bag::words)};
    }
};

// A record that is a valid root, but of another type than the one asked for.
struct Stranger {
    int32_t n = 0;
    static constexpr eng::nrbf::TypeName nrbfType{"Test.Stranger", "TestLib"};
    static constexpr auto nrbfFields() { return std::tuple{eng::nrbf::field("n", &Stranger::n)}; }
};

} // namespace nrbftest
