/*
 * RegistryBatch collects string settings and tree removals in the order they are added, and writes
 * them all in one store commit. SetString and DeleteTree only append steps. Commit first checks
 * every step and turns each into a place in the file and a REG_SZ value with a terminating NUL,
 * returning an error before anything is written. Only then does it apply the whole list inside a
 * single commit. The batch's root_ must be a predefined root.
 */
#include "platform/registry/RegistryBatch.h"

#include <new>

#include "platform/failures/Failures.h"
#include "platform/registry/RegistryView.h"

using namespace qby::registry;

void RegistryBatch::SetString(std::string_view subKey, std::string_view valueName, std::string_view text)
{
    // A set step: remove is false, and the name and text are copied so the caller's views need not
    // outlive the batch.
    steps_.push_back({false, std::string(subKey), std::string(valueName), std::string(text)});
}

void RegistryBatch::DeleteTree(std::string_view subKey)
{
    // A removal step carries an empty value name and text; Commit ignores both for it.
    steps_.push_back({true, std::string(subKey), {}, {}});
}

LONG RegistryBatch::Commit() const
{
    try {
        std::optional<OpenKey> root = findOpenKey(root_);
        // Only a predefined root is accepted, because an issued handle has a non-empty path.
        if (!root || !root->path.empty()) {
            return ERROR_INVALID_PARAMETER;
        }
        // Every step's place in the file, with its value, checked before anything is written.
        struct Planned {
            bool remove;
            std::string path;
            Value value;
        };
        std::vector<Planned> planned;
        Store* store = nullptr;
        for (const Step& step : steps_) {
            // The +1 counts the NUL appended below, so a text of exactly kMaxValueDataBytes bytes
            // is refused.
            if (!isValidKeyPath(step.subKey) || !isValidValueName(step.valueName) ||
                step.text.size() + 1 > kMaxValueDataBytes) {
                return ERROR_INVALID_PARAMETER;
            }
            // KEY_ALL_ACCESS because batch steps check no handle rights; only the place in the
            // file matters here.
            const Place place = writePlace(OpenKey{root->root, step.subKey, KEY_ALL_ACCESS});
            if (place.store == nullptr) {
                return ERROR_CANTWRITE;
            }
            if (!isValidKeyPath(place.path)) {
                return ERROR_INVALID_PARAMETER;
            }
            store = place.store;
            Value value{step.valueName, REG_SZ, std::vector<BYTE>(step.text.begin(), step.text.end())};
            value.data.push_back(0);
            planned.push_back({step.remove, place.path, std::move(value)});
        }
        // A batch with no steps writes nothing and succeeds.
        if (store == nullptr) {
            return ERROR_SUCCESS;
        }
        return store->commit([&](Tree& tree) -> Change {
            bool modified = false;
            // Steps run in the order they were added, so a removal after a set of the same key
            // undoes it.
            for (const Planned& step : planned) {
                if (step.remove) {
                    modified |= tree.removeTree(step.path);
                    continue;
                }
                modified |= tree.create(step.path);
                // create has just made the key if it was missing, so find is expected to return
                // it.
                modified |= setValue(*tree.find(step.path), step.value);
            }
            return {ERROR_SUCCESS, modified};
        });
    } catch (const std::bad_alloc&) {
        return ERROR_NOT_ENOUGH_MEMORY;
    } catch (...) {
        qby::ReportCaughtException("A registry batch");
        return ERROR_CANTWRITE;
    }
}
