/*
 * Turns the text of command line values into checked ones for CLI11. The number option takes its
 * value as a string and passes it to the parser here, so these rules replace the library's own
 * conversion. The folder check only judges a path and changes nothing.
 */
#include "app/CommandArgs.h"

#include <charconv>
#include <filesystem>

namespace spyapp {

std::optional<int32_t> parseWholeNumber(std::string_view text) {
    // from_chars takes a leading minus but no plus, and never blanks or a base prefix.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value, 10);
    // Both tests are needed: 2147483648 gives an out-of-range error, while 0x10 reads as 0 without
    // error and stops at the x, short of the end.
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

CLI::Option* addWholeNumberOption(CLI::App& app, const std::string& name, int& target, const std::string& description,
                                  int min) {
    const std::string refusal = min == INT_MIN ? name + " must be a whole number (decimal digits with an optional sign)"
                                               : name + " must be a whole number from " + std::to_string(min);
    // The option keeps a reference to target, so target must outlive the parse. It is written only
    // once the value has passed.
    return app
        .add_option_function<std::string>(
            name,
            [&target, min, refusal](const std::string& text) {
                const std::optional<int32_t> value = parseWholeNumber(text);
                if (!value || *value < min) throw CLI::ValidationError(refusal);
                target = *value;
            },
            description)
        ->type_name("INT");
}

CLI::Validator dataFolderCheck() {
    return CLI::Validator(
        [](std::string& path) -> std::string {
            if (path.empty()) return "the folder name is empty";
            std::error_code ec;
            const auto status = std::filesystem::status(path, ec);
            if (std::filesystem::exists(status) && !std::filesystem::is_directory(status))
                return "'" + path + "' is not a folder";
            return {};
        },
        "FOLDER");
}

} // namespace spyapp
