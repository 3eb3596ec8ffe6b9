#pragma once
// The station's writers use the whole-write helpers of platform/ under their
// station names.
#include "platform/file_writing.h"

namespace ostrel {

using zv::AppendWhole;
using zv::AppendWholeToFile;
using zv::CutTornEnd;
using zv::kLineEnd;
using zv::OsErrorText;
using zv::ReplaceWhole;
using zv::RewriteWhole;
using zv::RewriteWholeFile;
using zv::SystemWrite;
using zv::SystemWriteCall;
using zv::WriteCall;
using zv::WriteOutcome;

}  // namespace ostrel
