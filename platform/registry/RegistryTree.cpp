/*
 * Keeps registry keys as a tree of nodes in a deque, where node 0 stands above the roots and each
 * node maps the folded names of its children to their indices. Lookups and creation split a path
 * on backslashes and walk those maps one level at a time. removeTree and clear only unlink
 * subtrees, so the unlinked nodes stay in the deque while size_ drops. forEach and operator== walk
 * the tree with explicit stacks rather than recursion, so deep paths do not deepen the call stack.
 * The value helpers act on a Key's vector and compare names with the same ASCII folding.
 */
#include "platform/registry/RegistryTree.h"

#include <algorithm>

namespace qby::registry {

namespace {

char foldChar(char c)
{
    // Only ASCII a to z are folded; bytes of 0x80 and above and every other byte stay as they are,
    // so such names match only byte for byte.
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Calls `level` with each level of `path` in turn; stops when it answers false.
template <typename Level>
void forEachLevel(std::string_view path, Level&& level)
{
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = path.find('\\', start);
        // For "A\B" the first call gets "A" (end is 1), then start becomes 2 and find answers
        // npos, so the second call gets "B"; a path "A\" gives "A" and then an empty level.
        if (!level(path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start))) {
            return;
        }
        if (end == std::string_view::npos) {
            return;
        }
        start = end + 1;
    }
}

}  // namespace

std::string foldCase(std::string_view text)
{
    std::string folded(text);
    std::transform(folded.begin(), folded.end(), folded.begin(), foldChar);
    return folded;
}

bool equalFolded(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return foldChar(x) == foldChar(y); });
}

bool isValidKeyPath(std::string_view path)
{
    std::size_t levelLength = 0;
    // The count starts at 1 for the root and each backslash adds one, so a path may hold the root
    // and at most kMaxKeyDepth levels below it.
    std::size_t levels = 1;
    for (char c : path) {
        if (c == '\\') {
            // A leading backslash or two backslashes in a row leave levelLength at 0 and fail
            // here.
            if (levelLength == 0 || ++levels > kMaxKeyDepth + 1) {
                return false;
            }
            levelLength = 0;
        } else if (!isNameByte(static_cast<unsigned char>(c)) || ++levelLength > kMaxKeyNameBytes) {
            return false;
        }
    }
    // Rejects the empty path and a path that ends in a backslash.
    return levelLength > 0;
}

bool isValidValueName(std::string_view name)
{
    return name.size() <= kMaxValueNameBytes &&
           std::all_of(name.begin(), name.end(), [](char c) { return isNameByte(static_cast<unsigned char>(c)); });
}

std::string joinPath(std::string_view parent, std::string_view child)
{
    // joinPath("", "X") gives "X", joinPath("A", "") gives "A", and joinPath("A", "X") gives
    // "A\X".
    if (parent.empty()) {
        return std::string(child);
    }
    if (child.empty()) {
        return std::string(parent);
    }
    std::string joined(parent);
    joined += '\\';
    joined += child;
    return joined;
}

const Value* findValue(const Key& key, std::string_view name)
{
    auto found = std::find_if(key.values.begin(), key.values.end(),
                              [&](const Value& value) { return equalFolded(value.name, name); });
    return found == key.values.end() ? nullptr : &*found;
}

bool setValue(Key& key, Value value)
{
    auto found = std::find_if(key.values.begin(), key.values.end(),
                              [&](const Value& stored) { return equalFolded(stored.name, value.name); });
    if (found == key.values.end()) {
        key.values.push_back(std::move(value));
        return true;
    }
    // An exact match reports no change; the stored name's spelling is kept either way, because
    // only type and data are overwritten below.
    if (found->type == value.type && found->data == value.data) {
        return false;
    }
    found->type = value.type;
    found->data = std::move(value.data);
    return true;
}

bool removeValue(Key& key, std::string_view name)
{
    auto found = std::find_if(key.values.begin(), key.values.end(),
                              [&](const Value& value) { return equalFolded(value.name, name); });
    if (found == key.values.end()) {
        return false;
    }
    key.values.erase(found);
    return true;
}

// Creates the node above the roots; size_ counts only the keys below it, so a new tree is empty.
Tree::Tree() : nodes_(1) {}

std::size_t Tree::findNode(std::string_view path) const
{
    // The empty path is no key, so node 0 is never answered.
    if (path.empty()) {
        return kNone;
    }
    std::size_t node = 0;
    forEachLevel(path, [&](std::string_view name) {
        const auto& children = nodes_[node].children;
        auto found = children.find(foldCase(name));
        // A missing level sets node to kNone and stops the walk, so kNone is what is answered.
        node = found == children.end() ? kNone : found->second;
        return node != kNone;
    });
    return node;
}

const Key* Tree::find(std::string_view path) const
{
    const std::size_t node = findNode(path);
    return node == kNone ? nullptr : &nodes_[node].key;
}

Key* Tree::find(std::string_view path)
{
    const std::size_t node = findNode(path);
    return node == kNone ? nullptr : &nodes_[node].key;
}

bool Tree::create(std::string_view path)
{
    if (!isValidKeyPath(path)) {
        return false;
    }
    std::size_t node = 0;
    bool created = false;
    forEachLevel(path, [&](std::string_view name) {
        // The index is taken from nodes_.size() before the push below, so it is the new node's
        // index exactly when the entry is inserted; an existing level keeps its index and its
        // first spelling.
        auto [entry, inserted] = nodes_[node].children.try_emplace(foldCase(name), nodes_.size());
        if (inserted) {
            nodes_.push_back(Node{Key{std::string(name), {}}, {}});
            ++size_;
        }
        // Only the last level's result survives, so true means `path` itself was new, whether or
        // not its parents existed.
        created = inserted;
        node = entry->second;
        return true;
    });
    return created;
}

// Takes every key below `node` out of the tree (their nodes stay, unreachable).
void Tree::unlinkBelow(std::size_t node)
{
    std::vector<std::size_t> pending{node};
    while (!pending.empty()) {
        auto& children = nodes_[pending.back()].children;
        pending.pop_back();
        for (const auto& child : children) {
            pending.push_back(child.second);
        }
        // Each node subtracts its own children, so the node passed in is not counted here;
        // removeTree subtracts it separately.
        size_ -= children.size();
        children.clear();
    }
}

bool Tree::removeTree(std::string_view path)
{
    const std::size_t node = findNode(path);
    if (node == kNone) {
        return false;
    }
    unlinkBelow(node);
    // The key itself, from its parent's children.
    const std::size_t lastSlash = path.rfind('\\');
    // A top-level key hangs under node 0; otherwise the parent path must exist, because the child
    // was just found below it.
    const std::size_t parent = lastSlash == std::string_view::npos ? 0 : findNode(path.substr(0, lastSlash));
    nodes_[parent].children.erase(foldCase(lastSlash == std::string_view::npos ? path : path.substr(lastSlash + 1)));
    --size_;
    return true;
}

bool Tree::clear(std::string_view path)
{
    const std::size_t node = findNode(path);
    if (node == kNone) {
        return false;
    }
    nodes_[node].key.values.clear();
    unlinkBelow(node);
    return true;
}

void Tree::forEach(const Visit& visit) const
{
    // Depth first, with the path kept in one string that grows and shrinks along the way.
    struct Step {
        std::map<std::string, std::size_t>::const_iterator next, end;
        std::size_t pathLength;
    };
    std::string path;
    std::vector<Step> steps{{nodes_[0].children.begin(), nodes_[0].children.end(), 0}};
    while (!steps.empty()) {
        // The reference is not used after the push_back below, which may move the vector's
        // storage.
        Step& step = steps.back();
        if (step.next == step.end) {
            steps.pop_back();
            continue;
        }
        const Node& node = nodes_[(step.next++)->second];
        // Trims the path back to the parent's length. After visiting "A\B", the sibling "C"
        // resizes the path to "A" and then appends to give "A\C".
        path.resize(step.pathLength);
        if (!path.empty()) {
            path += '\\';
        }
        path += node.key.name;
        visit(path, node.key, node.children.size());
        steps.push_back({node.children.begin(), node.children.end(), path.size()});
    }
}

bool Tree::operator==(const Tree& other) const
{
    if (size_ != other.size_) {
        return false;
    }
    // Walks both trees in lockstep from their node 0, whose keys are both empty, pairing nodes at
    // the same place.
    std::vector<std::pair<std::size_t, std::size_t>> pending{{0, 0}};
    while (!pending.empty()) {
        const auto [mine, theirs] = pending.back();
        pending.pop_back();
        const Node& a = nodes_[mine];
        const Node& b = other.nodes_[theirs];
        if (!(a.key == b.key) || a.children.size() != b.children.size()) {
            return false;
        }
        for (auto i = a.children.begin(), j = b.children.begin(); i != a.children.end(); ++i, ++j) {
            // The maps are ordered by folded name, so paired children must share it; their
            // spellings are then compared through their keys when the pair is popped.
            if (i->first != j->first) {
                return false;
            }
            pending.emplace_back(i->second, j->second);
        }
    }
    return true;
}

}  // namespace qby::registry
