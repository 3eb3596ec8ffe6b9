#include "station/model/raw_frame_logs.h"

namespace ostrel {

QString RawLogFileName(RawLog log) {
  switch (log) {
    case RawLog::Lvvh: return QStringLiteral("LVVH.DAT");
    case RawLog::Dvo: return QStringLiteral("DVO.DAT");
    case RawLog::Promin: return QStringLiteral("PROMIN.DAT");
    case RawLog::Mark60: return QStringLiteral("Mark60.DAT");
    case RawLog::M63: return QStringLiteral("M63.DAT");
    case RawLog::Fi1: return QStringLiteral("FI.DAT");
    case RawLog::Vv1: return QStringLiteral("VV1.DAT");
  }
  return {};
}

void RawFrameLogs::Log(RawLog, const QString&, int, int) {
  // Written when the raw-frame logs are built.
}

}  // namespace ostrel
