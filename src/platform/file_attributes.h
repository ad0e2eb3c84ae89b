#pragma once
// The owner, group and permission bits a file made anew takes from the file
// it replaces or keeps a copy of.

#include <sys/stat.h>
#include <sys/types.h>

namespace platform {

// Whether the bits of an owner or a group that could not be given are kept:
// right for the file a save replaces, whose readers the user chose; wrong for
// a copy, which must never be open to more people than the file it keeps.
enum class LostOwner { KeepBits, ClearBits };

// Gives the open file `fd` the owner and group of `from` where this process
// may, else the group alone (any user may give a file a group of their own),
// else leaves the saver's, as for any file the saver makes. Returns the
// permission bits to give it after that: those of `from`, less the user bits
// when the owner was not given and the group bits when the group was not,
// with ClearBits.
mode_t takeOwner(int fd, const struct stat& from, LostOwner lost);

// What a file made anew by this process gets: 0666 less the umask.
mode_t permissionsForNewFile();

}  // namespace platform
