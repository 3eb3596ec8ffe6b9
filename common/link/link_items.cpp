/*
 * Sums bytes for the link's checksums, and splits runs of "TAG:" text ";" into items with known
 * tags.
 */
#include "common/link/link_items.h"

#include <algorithm>

#include "platform/codepage.h"

namespace zv {

uint8_t ByteSum(QByteArrayView bytes) {
  uint32_t sum = 0;
  for (const char c : bytes) sum += static_cast<unsigned char>(c);
  return static_cast<uint8_t>(sum & 0xFF);
}

LinkItems ReadLinkItems(QByteArrayView text, std::initializer_list<QByteArrayView> knownTags) {
  LinkItems out;
  QByteArrayView rest = text;
  // Each pass starts at the byte after the last ":" or ";" consumed. Text behind the last ":"
  // never becomes an item.
  for (qsizetype colon = rest.indexOf(':'); colon >= 0; colon = rest.indexOf(':')) {
    const QByteArrayView tag = rest.first(colon);
    rest = rest.sliced(colon + 1);
    if (std::find(knownTags.begin(), knownTags.end(), tag) == knownTags.end()) continue;
    const qsizetype end = rest.indexOf(';');
    if (end < 0) {
      out.Complete = false;
      break;
    }
    out.Items.push_back({FromCp1251(tag), FromCp1251(rest.first(end))});
    rest = rest.sliced(end + 1);
  }
  return out;
}

}  // namespace zv
