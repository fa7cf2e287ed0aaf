/*
 * Allocates, measures and frees strings whose 32-bit length sits just before the text, so the BSTR
 * alone gives back both its length and its block.
 */
#include "platform/com/OwnedString.h"

#include <cstdlib>
#include <cstring>

// Layout: [uint32 length][text bytes][NUL]; the BSTR points at the text.
namespace {
constexpr std::size_t kPrefix = sizeof(std::uint32_t);
}

BSTR SysAllocStringLen(const char* text, std::uint32_t length)
{
    auto* block = static_cast<char*>(std::malloc(kPrefix + std::size_t{length} + 1));
    if (!block)
        return nullptr;
    std::memcpy(block, &length, kPrefix);
    char* result = block + kPrefix;
    if (text && length > 0)
        std::memcpy(result, text, length);
    // The terminator is written in every case, so the text can also be read as a C string.
    result[length] = '\0';
    return result;
}

BSTR SysAllocString(std::string_view text)
{
    // Keeps the length within 32 bits so the cast below cannot truncate it.
    if (text.size() > UINT32_MAX - kPrefix - 1)
        return nullptr;
    return SysAllocStringLen(text.data(), static_cast<std::uint32_t>(text.size()));
}

void SysFreeString(BSTR text)
{
    // Frees from the block's start, where the length prefix begins.
    if (text)
        std::free(text - kPrefix);
}

std::uint32_t SysStringLen(BSTR text)
{
    if (!text)
        return 0;
    std::uint32_t length;
    std::memcpy(&length, text - kPrefix, kPrefix);
    return length;
}
