/*
 * Provides the clsPRGTXT automation object: a text property strLANG and two methods that fill it
 * with a language's interface texts joined by '|' and return that list. Scripted callers go
 * through InvokeMember, which checks the argument count and routes by DISPID to the same getter
 * and methods that direct callers use. Each object counts itself in LangtextUsage from its
 * constructor to its destructor.
 */
#include "langtext/clsPRGTXT.h"

#include "langtext/LangtextServer.h"

using namespace prjQBYTXT;

namespace {

constexpr DispatchMember kMembers[] = {
    {"strLANG", DISPID_strLANG, DISPATCH_PROPERTYGET | DISPATCH_PROPERTYPUT},
    {"LanguageEnglish", DISPID_LanguageEnglish, DISPATCH_METHOD | DISPATCH_PROPERTYGET},
    {"LanguageKorean", DISPID_LanguageKorean, DISPATCH_METHOD | DISPATCH_PROPERTYGET},
};
constexpr DispatchTable kMemberTable{kMembers};

// Stores a new string in *out; E_OUTOFMEMORY when none can be had.
HRESULT NewString(std::string_view text, BSTR* out)
{
    // A null out pointer fails with E_POINTER before any string is allocated.
    if (!out)
        return E_POINTER;
    *out = SysAllocString(text);
    return *out ? S_OK : E_OUTOFMEMORY;
}

}  // namespace

clsPRGTXT::clsPRGTXT()
{
    LangtextUsage().Up();
}

clsPRGTXT::~clsPRGTXT()
{
    LangtextUsage().Down();
}

HRESULT clsPRGTXT::get_strLANG(BSTR* value)
{
    return NewString(strLANG, value);
}

HRESULT clsPRGTXT::put_strLANG(BSTR value)
{
    // Copies SysStringLen(value) characters instead of stopping at the first null character.
    strLANG.assign(value ? value : "", SysStringLen(value));
    return S_OK;
}

HRESULT clsPRGTXT::LanguageEnglish(BSTR* result)
{
    return BuildList(kEnglishTexts, result);
}

HRESULT clsPRGTXT::LanguageKorean(BSTR* result)
{
    return BuildList(kKoreanTexts, result);
}

HRESULT clsPRGTXT::BuildList(const InterfaceTextEntries& entries, BSTR* result)
{
    // The list also replaces strLANG, so a later get_strLANG returns it; entries "a", "b", "c"
    // give "a|b|c".
    strLANG = entries[0];
    for (int entry = 1; entry < kInterfaceTextCount; ++entry) {
        strLANG += '|';
        strLANG += entries[entry];
    }
    return NewString(strLANG, result);
}

const DispatchTable& clsPRGTXT::Members() const
{
    return kMemberTable;
}

HRESULT clsPRGTXT::InvokeMember(DISPID id, WORD flags, std::span<Variant> arguments, Variant* result)
{
    // A write to strLANG needs exactly one argument; when it cannot be turned into text, strLANG
    // keeps its old value and that status is returned.
    if (id == DISPID_strLANG && (flags & DISPATCH_PROPERTYPUT)) {
        if (arguments.size() != 1)
            return DISP_E_BADPARAMCOUNT;
        std::string value;
        HRESULT status = arguments[0].ToString(&value);
        if (SUCCEEDED(status))
            strLANG = value;
        return status;
    }
    // The getter and both methods take no arguments.
    if (!arguments.empty())
        return DISP_E_BADPARAMCOUNT;
    OwnedString text;
    // An id that no case below matches returns E_UNEXPECTED.
    HRESULT status = E_UNEXPECTED;
    switch (id) {
    case DISPID_strLANG: status = get_strLANG(text.Out()); break;
    case DISPID_LanguageEnglish: status = LanguageEnglish(text.Out()); break;
    case DISPID_LanguageKorean: status = LanguageKorean(text.Out()); break;
    }
    // The result is filled only on success, and only when the caller passed somewhere to put it.
    if (SUCCEEDED(status) && result)
        *result = Variant::String(text.View());
    return status;
}
