#pragma once

#include "engine/data/reflect.h"

#include <concepts>

// Turns the text of a cell into a field of a record.
namespace tillside {

// What fits in one cell. A field of any other type is no column: its row's OnParsed fills it.
template <class T>
concept CellValue = std::is_arithmetic_v<T> || NamedEnum<T> || std::same_as<T, std::string>;

// Takes a comma for the decimal point too, and ignores spaces between digits. T is int, float or double.
template <class T>
std::optional<T> TryParseFloat(std::string_view text);

// Each throws an Error that says what the text should have been.
void ConvertCell(std::string_view text, bool& value);
void ConvertCell(std::string_view text, int& value);
void ConvertCell(std::string_view text, float& value);
void ConvertCell(std::string_view text, double& value);
void ConvertCell(std::string_view text, std::string& value);
int ConvertEnumCell(std::string_view text, const EnumTable& table);

template <NamedEnum E>
void ConvertCell(std::string_view text, E& value) {
    value = static_cast<E>(ConvertEnumCell(text, EnumTableOf<E>()));
}

} // namespace tillside
