/** The line that names the failure best: a tool's own error line first, else any line that mentions one. */
export function firstErrorLine(output) {
  const lines = output.split('\n').map((line) => line.trim()).filter(Boolean);
  const strong = lines.findIndex((line) => /^(Error:|Type error:|Module not found|npm (ERR!|error))|ERESOLVE|error TS\d+/.test(line));
  if (strong >= 0) {
    const context = /^Module not found/.test(lines[strong]) && strong > 0 ? `${lines[strong - 1]}: ` : '';
    return (context + lines[strong]).slice(0, 300);
  }
  const weak = lines.find((line) => /\b(error|failed|Failed|Cannot)\b/.test(line));
  return (weak ?? lines.at(-1) ?? '').slice(0, 300);
}
