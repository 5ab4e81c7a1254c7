// Several files replaced as one change, so that a kill or a failure leaves them all old or all new.
//
// Each new file is first committed beside its own, as "<file>.pending". Once the folder holds them all on the
// disk, a journal that names them is written whole into it: once it is on the disk, the change is decided.
// Then each takes its file's place, and once the folder holds the moves on the disk, the journal goes. A
// change that a kill or a power cut cut short is finished at the next start when its journal is there, and
// undone when it is not.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct FileContent {
    std::string path;
    std::string bytes;
};

// The files lie in one folder, which must exist. A failure before the journal is on the disk throws an Error
// that names the file, and leaves every file as it was. After that the change is made, as a single file's
// write is once it has taken its place: a file that cannot take its place then, or a folder that cannot be
// flushed after the moves, is a warning, and the journal stays for the next change or start to finish it.
void WriteFilesTogether(const std::vector<FileContent>& files);

// Finishes the change whose journal is in the folder, and removes what a change left before its journal was
// in place, as far as it can. It must run before anything reads the folder's files or writes files together
// there, and it survives a kill at any step. A file that cannot take its place throws an Error that names it,
// and so does a damaged journal, which is left as it is with everything that it names. Once every file is in
// place, a folder that cannot be flushed is a warning, and the journal stays for the next change or save to
// end. A folder that does not exist holds no change.
void FinishWritesTogether(const std::string& folder);

// Finishes the change whose journal is in the folder of `path`, which could not be ended, before that file is
// written on its own: else the change would later put its older file over this one. It throws as
// FinishWritesTogether does, and also when the folder cannot be flushed after the moves.
void FinishChangeBeside(const std::string& path);

}  // namespace engine
