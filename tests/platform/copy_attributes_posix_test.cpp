// A backup, and the copy an in-place save keeps, are never open to more
// people than the file they keep: they get its owner, group and mode before
// the first byte, less the bits of an owner or group the saver could not
// give. Saved from child processes that become other users, and cut off
// right after the attributes were given.

#include "platform/atomic_file.h"
#include "platform/in_place_copy.h"
#include "platform/save_steps.h"
#include "support/child_process.h"
#include "support/non_regular_files.h"
#include "support/temp_dir.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::StagedFile;
using testing_support::namesIn;
using testing_support::readBytes;
using testing_support::runInChild;
using testing_support::statOf;
using testing_support::TempDir;
using testing_support::writeBytes;

namespace {

constexpr uid_t owner = 23456;
constexpr gid_t group = 777;

struct Saver {
  const char* name;
  bool root;
  std::vector<gid_t> groups;  // of user 12345 (group 12345) when not root
  mode_t fileMode;            // of the file kept, owned by owner:group
  uid_t copyOwner;
  gid_t copyGroup;
  mode_t copyMode;
};

const Saver savers[] = {
    {"root", true, {}, 0600, owner, group, 0600},
    {"rootWithSetIds", true, {}, 06750, owner, group, 06750},
    {"memberOfTheGroup", false, {group}, 0660, 12345, group, 0060},
    {"outsider", false, {}, 0666, 12345, 12345, 0006},
};

enum class Kind { Backup, KeptCopy };

bool become(const Saver& saver) { return saver.root || testing_support::becomeUser(12345, 12345, saver.groups); }

int killAtCopyKept(platform::SaveStep step) {
  if (step == platform::SaveStep::CopyKept) ::raise(SIGKILL);
  return 0;
}

void save(const std::filesystem::path& file, std::string_view bytes) {
  StagedFile staged(file);
  staged.write(bytes);
  staged.commit();
}

// The one file whose name begins with `start`.
std::filesystem::path onlyFileStarting(const std::filesystem::path& folder, const std::string& start) {
  std::vector<std::filesystem::path> found;
  for (const std::string& name : namesIn(folder))
    if (name.rfind(start, 0) == 0) found.push_back(folder / name);
  if (found.size() != 1) throw std::runtime_error(std::to_string(found.size()) + " files named " + start + "...");
  return found[0];
}

void expectAttributes(const std::filesystem::path& file, const Saver& saver) {
  struct stat info = statOf(file);
  EXPECT_EQ(info.st_uid, saver.copyOwner) << file;
  EXPECT_EQ(info.st_gid, saver.copyGroup) << file;
  EXPECT_EQ(info.st_mode & 07777, saver.copyMode) << file;
}

TEST(CopyAttributes, AreThoseOfTheFileKeptLessWhatCouldNotBeGiven) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give files other owners and become other users";
  for (Kind kind : {Kind::Backup, Kind::KeptCopy}) {
    for (const Saver& saver : savers) {
      SCOPED_TRACE(std::string(kind == Kind::Backup ? "backup, " : "kept copy, ") + saver.name);
      TempDir dir;
      ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
      const std::filesystem::path file = dir / "secret.scn", backup = dir / "secret.scn.bak";
      writeBytes(file, "secret\r\n");
      ASSERT_EQ(::chown(file.c_str(), owner, group), 0);
      ASSERT_EQ(::chmod(file.c_str(), saver.fileMode), 0);
      if (kind == Kind::KeptCopy) std::filesystem::create_hard_link(file, dir / "other-name.scn");

      // Cut off once the new file has its attributes: before a byte of a
      // backup is written, and once the copy is on disk.
      testing_support::ChildEnd end = runInChild([&] {
        if (!become(saver)) return false;
        if (kind == Kind::Backup) {
          StagedFile staged(backup, StagedFile::Links::Replace, file);
          ::raise(SIGKILL);
        }
        platform::saveStepHook = killAtCopyKept;
        save(file, "new\r\n");
        return false;
      });
      ASSERT_TRUE(end.killed && end.code == SIGKILL) << end.code;
      const std::filesystem::path cutOff =
          kind == Kind::Backup ? onlyFileStarting(dir.path(), ".secret.scn.bak.tmp-") : dir / "secret.scn.saving";
      expectAttributes(cutOff, saver);
      EXPECT_EQ(readBytes(cutOff), kind == Kind::Backup ? "" : "secret\r\n");

      // Done in full, the next save finds the same and leaves nothing else.
      // The copy left first refuses it until it is restored (here by root:
      // the copy may be closed even to the saver who made it).
      if (kind == Kind::KeptCopy) platform::restoreKeptCopy(file);
      end = runInChild([&] {
        if (!become(saver)) return false;
        if (kind == Kind::KeptCopy) {
          save(file, "new\r\n");
          return true;
        }
        StagedFile staged(backup, StagedFile::Links::Replace, file);
        staged.write("secret\r\n");
        staged.commit();
        return true;
      });
      ASSERT_FALSE(end.killed);
      EXPECT_EQ(end.code, 0);
      if (kind == Kind::Backup) {
        expectAttributes(backup, saver);
        EXPECT_EQ(readBytes(backup), "secret\r\n");
        EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"secret.scn", "secret.scn.bak"}));
      } else {
        EXPECT_EQ(readBytes(dir / "other-name.scn"), "new\r\n");
        EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"other-name.scn", "secret.scn"}));
      }
      struct stat kept = statOf(file);  // the file itself keeps what it had
      EXPECT_EQ(kept.st_uid, owner);
      EXPECT_EQ(kept.st_mode & 07777, saver.fileMode);
    }
  }
}

}  // namespace
