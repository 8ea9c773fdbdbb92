#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// How values are spelled in the save files: one a line, and alike in every locale.
namespace vellmoor::save_text {

/// The lines of a file, without their LF or CR LF. The last line needs no line end.
std::vector<std::string_view> lines(std::string_view file);

/// Nothing unless the whole text is a value of that type. Defined for bool, int and (finite) double.
template <class T>
std::optional<T> parse(std::string_view text);

std::string spell(bool flag);
std::string spell(int number);
std::string spell(double number);

} // namespace vellmoor::save_text
