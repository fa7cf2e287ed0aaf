// The contents of one registry file: keys by path, each with its values.
//
// Paths are full paths that begin with the root's name ("HKEY_CURRENT_USER\SOFTWARE\Orvane").
// Key and value names compare without regard to ASCII case and keep the case they were first
// written with. The keys are held as a tree of levels, each level storing only its own name, so
// a tree takes memory and time in proportion to the names written, however deep its keys lie.
// Plain C++ without the platform's other pieces, so the file parser can be fuzzed on its own.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qby::registry {

inline constexpr std::size_t kMaxKeyNameBytes = 255;  // one level of a key path
inline constexpr std::size_t kMaxKeyDepth = 512;      // levels of a key path below its root
inline constexpr std::size_t kMaxValueNameBytes = 16383;
inline constexpr std::size_t kMaxValueDataBytes = 256u << 10;  // its bytes fit a file as hex text

struct Value {
    std::string name;  // "" is the key's default value
    std::uint32_t type = 0;
    std::vector<std::uint8_t> data;
    bool operator==(const Value&) const = default;
};

struct Key {
    std::string name;           // this level's name, in the case it was first written with
    std::vector<Value> values;  // in the order they were first written
    bool operator==(const Key&) const = default;
};

std::string foldCase(std::string_view text);
bool equalFolded(std::string_view a, std::string_view b);

// A byte that may stand in a key or value name: printable ASCII or any byte of 0x80 and above.
inline bool isNameByte(unsigned char c)
{
    return c >= 0x20 && c != 0x7F;
}
// A key name: levels separated by '\', none empty, none longer than kMaxKeyNameBytes, and no
// more than a root and kMaxKeyDepth levels below it.
bool isValidKeyPath(std::string_view path);
bool isValidValueName(std::string_view name);

// `path` joined below `parent` ("" stands for no parent).
std::string joinPath(std::string_view parent, std::string_view child);

const Value* findValue(const Key& key, std::string_view name);
// Stores `value` under its name; an existing value of the same name keeps its spelling and
// position. Answers false when the value was already stored exactly so.
bool setValue(Key& key, Value value);
bool removeValue(Key& key, std::string_view name);

class Tree {
public:
    Tree();

    const Key* find(std::string_view path) const;
    Key* find(std::string_view path);
    // Creates `path` and every missing level above it; answers true when `path` was new, false
    // when it existed or is not a valid key path (nothing is created then). A new level takes
    // its name as written here below the spelling of the existing parent.
    bool create(std::string_view path);
    // Removes `path` and everything below it; answers false when it did not exist.
    bool removeTree(std::string_view path);
    // Removes everything below `path` and its values, keeping the key itself.
    bool clear(std::string_view path);
    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }

    // Visits every key with its path as spelled and its number of subkeys: parents before
    // their children, siblings in folded name order.
    using Visit = std::function<void(std::string_view path, const Key& key, std::size_t subkeys)>;
    void forEach(const Visit& visit) const;

    // The same keys, spelled the same, with the same values.
    bool operator==(const Tree& other) const;

private:
    struct Node {
        Key key;
        std::map<std::string, std::size_t> children;  // node indices by folded name
    };
    // The node of `path`, or kNone.
    std::size_t findNode(std::string_view path) const;
    void unlinkBelow(std::size_t node);

    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    // nodes_[0] stands above the roots. Removed nodes stay unreachable until the tree is
    // written and read again; a deque keeps the other keys where they are as it grows.
    std::deque<Node> nodes_;
    std::size_t size_ = 0;
};

}  // namespace qby::registry
