#pragma once
// The steps of a save that must write a file in place, named so that a test
// can cut the save off between them, as a kill or a failing disk would, and
// look at what is left.

namespace platform {

enum class InPlaceStep {
  CopyKept,          // the old bytes are on disk beside the file
  NewPartlyWritten,  // some of the new bytes are written, not all
  NewSynced,         // the new bytes are on disk; the copy is still there
};

// Null except in tests. Called at each step; a nonzero result is taken as
// the error of that step.
inline int (*inPlaceStepHook)(InPlaceStep) = nullptr;

inline int reached(InPlaceStep step) { return inPlaceStepHook == nullptr ? 0 : inPlaceStepHook(step); }

}  // namespace platform
