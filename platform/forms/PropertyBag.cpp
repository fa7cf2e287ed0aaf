// Stored property values and property bags, with the conversions an assignment makes.
#include "platform/forms/PropertyBag.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace qby {

namespace {

// Compares names byte by byte through tolower, after first checking that the lengths match, so
// "Caption" matches "CAPTION" but not "Caption " with a trailing space.
bool sameName(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// Reads text as a number only when the whole text parses once spaces and tabs are trimmed from
// both ends. For example, " 2.5\t" gives 2.5, but "2.5x" gives nullopt because stod stops after
// three of its four characters. Empty or blank text also gives nullopt.
std::optional<double> parseNumber(const std::string& text)
{
    std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos)
        return std::nullopt;
    std::size_t end = text.find_last_not_of(" \t");
    const std::string trimmed = text.substr(start, end - start + 1);
    try {
        std::size_t used = 0;
        // std::stod also accepts forms such as "inf" and "nan", which the isfinite check rejects.
        // Text with no number, or with one beyond double's range, throws; invalid_argument and
        // out_of_range both derive from logic_error.
        const double value = std::stod(trimmed, &used);
        if (used != trimmed.size() || !std::isfinite(value))
            return std::nullopt;
        return value;
    } catch (const std::logic_error&) {
        return std::nullopt;  // no number, or one out of range
    }
}

// Whole numbers the way an assignment to a Long rounds them: halves to even.
std::optional<std::int32_t> toLong(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // In the default rounding mode, nearbyint rounds 2.5 to 2, 3.5 to 4 and -1.5 to -2. The range
    // check runs after rounding, so 2147483647.4 passes but 2147483648.0 gives nullopt.
    const double rounded = std::nearbyint(value);
    if (rounded < std::numeric_limits<std::int32_t>::min() || rounded > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(rounded);
}

}  // namespace

// ---- PropertyValue ----------------------------------------------------------------------

std::optional<bool> PropertyValue::AsBoolean() const
{
    // In every conversion, an empty value reads as False, 0, 0.0, "" or an empty picture. A stored
    // Picture converts only through AsPicture.
    if (std::holds_alternative<std::monostate>(value_))
        return false;
    if (auto* b = std::get_if<bool>(&value_))
        return *b;
    if (auto* l = std::get_if<std::int32_t>(&value_))
        return *l != 0;
    if (auto* d = std::get_if<double>(&value_))
        return *d != 0.0;
    if (auto* s = std::get_if<std::string>(&value_)) {
        // "true" and "TRUE" match, as do other casings of both words. Other text falls through to
        // the number reading: "0" gives false, " 3 " gives true, and "yes" gives nullopt.
        if (sameName(*s, "True"))
            return true;
        if (sameName(*s, "False"))
            return false;
        if (auto number = parseNumber(*s))
            return *number != 0.0;
    }
    return std::nullopt;
}

std::optional<std::int32_t> PropertyValue::AsLong() const
{
    if (std::holds_alternative<std::monostate>(value_))
        return 0;
    // True reads as -1 here and -1.0 in AsDouble.
    if (auto* b = std::get_if<bool>(&value_))
        return *b ? -1 : 0;
    if (auto* l = std::get_if<std::int32_t>(&value_))
        return *l;
    // Goes through toLong, so 2.5 gives 2 and 1e10 gives nullopt instead of wrapping.
    if (auto* d = std::get_if<double>(&value_))
        return toLong(*d);
    if (auto* s = std::get_if<std::string>(&value_)) {
        if (auto number = parseNumber(*s))
            return toLong(*number);
    }
    return std::nullopt;
}

std::optional<double> PropertyValue::AsDouble() const
{
    if (std::holds_alternative<std::monostate>(value_))
        return 0.0;
    if (auto* b = std::get_if<bool>(&value_))
        return *b ? -1.0 : 0.0;
    if (auto* l = std::get_if<std::int32_t>(&value_))
        return static_cast<double>(*l);
    if (auto* d = std::get_if<double>(&value_))
        return *d;
    if (auto* s = std::get_if<std::string>(&value_))
        return parseNumber(*s);
    return std::nullopt;
}

std::optional<std::string> PropertyValue::AsString() const
{
    if (std::holds_alternative<std::monostate>(value_))
        return std::string();
    if (auto* b = std::get_if<bool>(&value_))
        return std::string(*b ? "True" : "False");
    if (auto* l = std::get_if<std::int32_t>(&value_))
        return std::to_string(*l);
    if (auto* d = std::get_if<double>(&value_)) {
        char buffer[64];
        // %.15g prints at most 15 significant digits and drops trailing zeros. So 2.0 gives "2",
        // 0.1 gives "0.1" and 1e20 gives "1e+20".
        std::snprintf(buffer, sizeof buffer, "%.15g", *d);
        return std::string(buffer);
    }
    if (auto* s = std::get_if<std::string>(&value_))
        return *s;
    return std::nullopt;
}

std::optional<Picture> PropertyValue::AsPicture() const
{
    if (std::holds_alternative<std::monostate>(value_))
        return Picture();
    if (auto* p = std::get_if<Picture>(&value_))
        return *p;
    return std::nullopt;
}

bool PropertyValue::operator==(const PropertyValue& other) const
{
    // Values holding different alternatives are never equal, so Long 1 differs from Double 1.0,
    // and "" differs from the empty value. WriteProperty depends on this when it compares a value
    // with its default.
    if (value_.index() != other.value_.index())
        return false;
    // Two pictures are equal when their handles are equal; nothing else about them is compared.
    if (auto* p = std::get_if<Picture>(&value_))
        return p->Handle() == std::get<Picture>(other.value_).Handle();
    return value_ == other.value_;
}

// ---- PropertyBag ------------------------------------------------------------------------

PropertyBag::PropertyBag(std::initializer_list<std::pair<std::string, PropertyValue>> entries)
{
    // Uses the empty default, so an empty entry is dropped. A name repeated in another case
    // overwrites the first entry and keeps its spelling and position.
    for (const auto& entry : entries)
        WriteProperty(entry.first, entry.second, PropertyValue());
}

PropertyValue PropertyBag::ReadProperty(const std::string& name, PropertyValue defaultValue) const
{
    // Linear scan; names are unique without regard to case, so the first match is the only one.
    for (const auto& entry : entries_) {
        if (sameName(entry.first, name))
            return entry.second;
    }
    return defaultValue;
}

void PropertyBag::WriteProperty(const std::string& name, PropertyValue value, PropertyValue defaultValue)
{
    auto found =
        std::find_if(entries_.begin(), entries_.end(), [&](const auto& entry) { return sameName(entry.first, name); });
    // A value equal to the default is not stored, so after this call the name leaves Contains and
    // Names.
    if (value == defaultValue) {
        if (found != entries_.end())
            entries_.erase(found);
        return;
    }
    if (found != entries_.end())
        found->second = std::move(value);
    else
        entries_.emplace_back(name, std::move(value));
}

bool PropertyBag::Contains(const std::string& name) const
{
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& entry) { return sameName(entry.first, name); });
}

std::vector<std::string> PropertyBag::Names() const
{
    std::vector<std::string> names;
    for (const auto& entry : entries_)
        names.push_back(entry.first);
    return names;
}

}  // namespace qby
