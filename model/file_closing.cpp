#include "model/file_closing.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<IFileClosingListener*>& Listeners()
{
    static std::vector<IFileClosingListener*> listeners;
    return listeners;
}

}  // namespace

void AddFileClosingListener(IFileClosingListener* listener)
{
    auto& listeners = Listeners();
    if (listener != nullptr && std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) {
        listeners.push_back(listener);
    }
}

void RemoveFileClosingListener(IFileClosingListener* listener)
{
    auto& listeners = Listeners();
    listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
}

void NotifyFileClosing(CStackFile& file)
{
    // A listener may leave (or another join) while it is told: walk a copy, and skip the ones
    // that have left meanwhile.
    const std::vector<IFileClosingListener*> snapshot = Listeners();
    for (IFileClosingListener* listener : snapshot) {
        const auto& current = Listeners();
        if (std::find(current.begin(), current.end(), listener) != current.end()) listener->FileClosing(file);
    }
}
