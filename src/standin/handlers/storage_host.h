#pragma once

#include "engine/net/http.h"

namespace tillside {

class Call;

// Serves the files below one folder.
class StorageHost {
public:
    explicit StorageHost(std::string root) : _root(std::move(root)) {}

    // The answer to a HEAD has the body too: a transport needs its length, and leaves it out.
    HttpResponse Handle(const Call& call) const;

private:
    std::optional<std::string> ReadBelowRoot(const std::string& relative) const;

    std::string _root;
};

} // namespace tillside
