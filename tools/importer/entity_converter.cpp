/*
 * Converts cell texts to typed values in two steps: a parser returns an optional, and Require
 * turns an empty one into an Error that quotes the cell. The number overloads share TryParseFloat,
 * which evens out the ways people write numbers. Nothing here knows the sheet or line; ReadCells
 * adds the place to the message.
 */
#include "importer/entity_converter.h"

#include "engine/base/error.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"

namespace tillside {
namespace {

// Takes two bytes in UTF-8, so it is replaced as a string, while the plain space can be erased as
// a char.
constexpr std::string_view NoBreakSpace = "\u00A0";

template <class T>
T Require(const std::optional<T>& value, std::string_view text, std::string_view expected) {
    if (!value)
        throw Error("\"{}\" is not a {}", text, expected);
    return *value;
}

std::optional<bool> TryParseSwitch(std::string_view text) {
    if (EqualsIgnoreCase(text, "true") || text == "1")
        return true;
    if (EqualsIgnoreCase(text, "false") || text == "0")
        return false;
    return std::nullopt;
}

} // namespace

// "1 234,5" becomes "1234.5" before parsing. A comma is never a thousands separator: "1,234" is
// read as 1.234.
template <class T>
std::optional<T> TryParseFloat(std::string_view text) {
    std::string plain = ReplaceAll(ReplaceAll(std::string(text), ",", "."), NoBreakSpace, "");
    std::erase(plain, ' ');
    return ParseNumber<T>(plain);
}

// The template's body is only in this file, so a type without a line here compiles elsewhere but
// does not link.
template std::optional<int> TryParseFloat(std::string_view);
template std::optional<float> TryParseFloat(std::string_view);
template std::optional<double> TryParseFloat(std::string_view);

void ConvertCell(std::string_view text, bool& value) {
    value = Require(TryParseSwitch(Trim(text)), text, "TRUE or FALSE");
}

void ConvertCell(std::string_view text, int& value) {
    value = Require(TryParseFloat<int>(text), text, "whole number");
}

void ConvertCell(std::string_view text, float& value) {
    value = Require(TryParseFloat<float>(text), text, "number");
}

void ConvertCell(std::string_view text, double& value) {
    value = Require(TryParseFloat<double>(text), text, "number");
}

// Kept to the letter: spaces at either end stay, unlike in switches and enums, which are trimmed.
void ConvertCell(std::string_view text, std::string& value) {
    value = text;
}

int ConvertEnumCell(std::string_view text, const EnumTable& table) {
    return Require(table.ValueOf(Trim(text), LetterCase::Ignore), text, table.GetName());
}

} // namespace tillside
