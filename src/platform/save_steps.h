#pragma once
// The steps of a save, named so that a test can cut the save off between
// them, as a kill or a failing disk would, and look at what is left, or run
// another save while this one holds the file's lock.

namespace platform {

enum class SaveStep {
  StagedSynced,      // by rename: the new bytes are on disk beside the file, not yet in its place
  CopyKept,          // in place: the old bytes are on disk beside the file
  NewPartlyWritten,  // in place: some of the new bytes are written, not all
  NewSynced,         // in place: the new bytes are on disk; the copy is still there
};

// Null except in tests. Called at each step; a nonzero result is taken as
// the error of that step.
inline int (*saveStepHook)(SaveStep) = nullptr;

inline int reached(SaveStep step) { return saveStepHook == nullptr ? 0 : saveStepHook(step); }

}  // namespace platform
