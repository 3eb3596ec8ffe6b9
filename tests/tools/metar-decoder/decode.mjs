// Reads one METAR, SPECI or TAF a line from standard input and writes, a
// line each, what the independent parser decodes it to as JSON ({"error":
// ...} when it refuses the text). A line that begins with "TAF" is read as a
// TAF, every other line as a METAR or SPECI.
//
// The parser passes over a group it cannot read without a word, so the
// decoding also lists under "unread" every group of the report's body (after
// the date group of a METAR, after the validity of a TAF; before RMK) that
// the parser did not take: the text read without that group decodes to the
// very same values.
import { parseMetar, parseTAF } from "metar-taf-parser";
import { createInterface } from "node:readline";

const asJson = (m) =>
  JSON.stringify(m, (k, v) => {
    // The text itself, not a value read from it.
    if (k === "message" || k === "raw" || k === "initialRaw") return undefined;
    return v instanceof Date ? v.toISOString() : v;
  });

function unreadGroups(line, decoded, parse) {
  const groups = line.split(/\s+/).filter((g) => g);
  const start = parse === parseTAF ? /^\d{4}\/\d{4}$/ : /^\d{6}Z$/;
  const first = groups.findIndex((g) => start.test(g)) + 1;
  let end = groups.indexOf("RMK");
  if (end < 0) end = groups.length;
  const whole = asJson(decoded);
  const unread = [];
  for (let i = first; first > 0 && i < end; ++i) {
    const without = groups.slice(0, i).concat(groups.slice(i + 1)).join(" ");
    let m;
    try {
      m = parse(without);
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
    const parse = /^TAF\b/.test(line) ? parseTAF : parseMetar;
    const m = parse(line);
    m.unread = unreadGroups(line, m, parse);
    process.stdout.write(JSON.stringify(m, (k, v) => (v instanceof Date ? v.toISOString() : v)) + "\n");
  } catch (e) {
    process.stdout.write(JSON.stringify({ error: String(e && e.message ? e.message : e) }) + "\n");
  }
}
