// Reads one METAR or SPECI a line from standard input and writes, a line
// each, what the independent parser decodes it to as JSON ({"error": ...}
// when it refuses the text).
//
// The parser passes over a group it cannot read without a word, so the
// decoding also lists under "unread" every group of the report's body (after
// the date group, before RMK) that the parser did not take: the text read
// without that group decodes to the very same values.
import { parseMetar } from "metar-taf-parser";
import { createInterface } from "node:readline";

const asJson = (m) =>
  JSON.stringify(m, (k, v) => {
    if (k === "message" || k === "raw") return undefined;  // the text itself, not a value read from it
    return v instanceof Date ? v.toISOString() : v;
  });

function unreadGroups(line, decoded) {
  const groups = line.split(/\s+/).filter((g) => g);
  const first = groups.findIndex((g) => /^\d{6}Z$/.test(g)) + 1;
  let end = groups.indexOf("RMK");
  if (end < 0) end = groups.length;
  const whole = asJson(decoded);
  const unread = [];
  for (let i = first; first > 0 && i < end; ++i) {
    const without = groups.slice(0, i).concat(groups.slice(i + 1)).join(" ");
    let m;
    try {
      m = parseMetar(without);
    } catch {
      continue;  // the text needs the group: it was read
    }
    if (asJson(m) === whole) unread.push(groups[i]);
  }
  return unread;
}

const lines = createInterface({ input: process.stdin });
for await (const raw of lines) {
  const line = raw.trim();
  try {
    const m = parseMetar(line);
    m.unread = unreadGroups(line, m);
    process.stdout.write(JSON.stringify(m, (k, v) => (v instanceof Date ? v.toISOString() : v)) + "\n");
  } catch (e) {
    process.stdout.write(JSON.stringify({ error: String(e && e.message ? e.message : e) }) + "\n");
  }
}
