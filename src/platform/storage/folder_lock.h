// One process at a time on a folder. A second copy of the app on the same saves would clear away the drafts
// of the first one's change as a killed launch's litter, and write its own records over the first one's.
#pragma once

#include <string>

namespace engine {

// Keeps every other process off the folder, which is made when missing, until the end of the run, or of the
// process: the system lets go of it when the process dies, however it dies. Throws an Error that names the
// folder when another process holds it, and one that names the lock file and the reason when the folder can
// be written but the lock cannot be held, for then nothing would keep a second copy off it. A folder that
// cannot be made or written holds no save of this process either, so then it goes on with a warning.
void HoldFolder(const std::string& folder);

// Whether this run was refused a folder because another process holds it.
bool IsFolderHeldElsewhere();

}  // namespace engine
