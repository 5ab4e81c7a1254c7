#include "platform/assets/required.h"

#include <vector>

#include <fmt/format.h>

#include "platform/assets/template_folding.h"
#include "platform/base/error.h"

namespace engine {

namespace {

// The files that the objects below `object` were built from, and that `named` does not name yet.
void AddPartFiles(const Object& object, const std::string& named, std::vector<std::string>& files) {
    for (const Object* child : object.Children()) {
        AddListedFiles(child->Source(), files, named);
        AddPartFiles(*child, named, files);
    }
}

}  // namespace

void FailMissing(const Object& where, std::string_view part) {
    const std::string spot = DescribeSpot(where);
    std::string message = spot + (spot.ends_with(':') ? " " : ": ") + std::string(part) + " is missing";
    std::vector<std::string> files;
    AddPartFiles(where, spot, files);
    if (!files.empty()) {
        message += fmt::format("; the parts there came from {}", fmt::join(files, ", "));
    }
    throw Error(message);
}

}  // namespace engine
