// Reads one METAR or SPECI a line from standard input and writes, a line
// each, what the independent parser decodes it to as JSON ({"error": ...}
// when it refuses the text).
import { parseMetar } from "metar-taf-parser";
import { createInterface } from "node:readline";

const lines = createInterface({ input: process.stdin });
for await (const line of lines) {
  try {
    const m = parseMetar(line.trim());
    process.stdout.write(JSON.stringify(m, (k, v) => (v instanceof Date ? v.toISOString() : v)) + "\n");
  } catch (e) {
    process.stdout.write(JSON.stringify({ error: String(e && e.message ? e.message : e) }) + "\n");
  }
}
