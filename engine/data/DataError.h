#pragma once
// A designer-data value that loading refuses. The message names the file, the record and the field.
#include <stdexcept>
#include <string>

namespace eng {

class DataError : public std::runtime_error {
public:
    DataError(const std::string& file, const std::string& record, const std::string& field, const std::string& what)
        : std::runtime_error(file + ": record '" + record + "'" + (field.empty() ? "" : ", field '" + field + "'") +
                             ": " + what),
          file_(file), record_(record), field_(field) {}

    const std::string& file() const { return file_; }
    const std::string& record() const { return record_; }
    const std::string& field() const { return field_; }

private:
    std::string file_, record_, field_;
};

} // namespace eng
