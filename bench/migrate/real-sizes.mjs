// Grows the real-app-shaped project's sources to the sizes a real app's files have: a few KB typical
// (log-normal, median about 5.5 KB), a tail of pages of 50 to 150 KB (1,500 to 3,600 lines), and one
// generated database types file of about 120 KB, 3 to 4 MB in all at 350 sources. What is added is
// code of the kinds already there (local components with state, handlers, navigation and lists; helper
// functions and tables), after what each file had, so routes, imports and hooks stay as they were.
// Sizes come from a seeded generator: the same project on every run.

const TYPICAL_MEDIAN = 5500;
const TYPICAL_SPREAD = 0.75;
const TAIL_SHARE = 1 / 40;
const TAIL_SIZES = [50_000, 150_000];
const TYPES_FILE = 'src/integrations/database/types.ts';
const TYPES_SIZE = 120_000;
// Left as they are: the route tree, the entry, and what the route discovery reads closely.
const KEPT = /^src\/(App|main)\.tsx$|^src\/pages\/NotFound\.tsx$|^src\/lib\/(cn|format)\.ts$/;

/** A seeded generator of numbers in [0, 1) (mulberry32). */
function random(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

/** A local component of a page: a table with filters, row actions, and (when `navigates`) links and navigation. */
function pageSection(k, navigates) {
  return `
interface Section${k}Row {
  id: string;
  name: string;
  status: 'active' | 'archived' | 'pending';
  amount: number;
  updatedAt: string;
}

function Section${k}({ rows, onSelect }: { rows: Section${k}Row[]; onSelect?: (id: string) => void }) {
  ${navigates ? 'const navigate = useNavigate();\n  ' : ''}const [query, setQuery] = useState('');
  const [status, setStatus] = useState<Section${k}Row['status'] | 'all'>('all');
  const [page, setPage] = useState(0);
  const visible = useMemo(
    () =>
      rows
        .filter((row) => (status === 'all' || row.status === status) && row.name.toLowerCase().includes(query.toLowerCase()))
        .slice(page * 20, page * 20 + 20),
    [rows, status, query, page],
  );
  const total = visible.reduce((sum, row) => sum + row.amount, 0);

  return (
    <section className="rounded-lg border bg-card p-6 shadow-sm" aria-labelledby="section-${k}-title">
      <div className="mb-4 flex flex-wrap items-center justify-between gap-3">
        <h2 id="section-${k}-title" className="text-lg font-semibold">Section ${k}</h2>
        <div className="flex items-center gap-2">
          <input
            className="h-9 rounded-md border px-3 text-sm"
            placeholder="Search…"
            value={query}
            onChange={(event) => {
              setQuery(event.target.value);
              setPage(0);
            }}
          />
          <select className="h-9 rounded-md border px-2 text-sm" value={status} onChange={(event) => setStatus(event.target.value as typeof status)}>
            <option value="all">All</option>
            <option value="active">Active</option>
            <option value="archived">Archived</option>
            <option value="pending">Pending</option>
          </select>
        </div>
      </div>
      <table className="w-full text-left text-sm">
        <thead className="border-b text-muted-foreground">
          <tr>
            <th className="py-2">Name</th>
            <th className="py-2">Status</th>
            <th className="py-2 text-right">Amount</th>
            <th className="py-2">Updated</th>
            <th className="py-2" />
          </tr>
        </thead>
        <tbody>
          {visible.map((row) => (
            <tr key={row.id} className="border-b last:border-0 hover:bg-muted/50">
              <td className="py-2 font-medium">${navigates ? `<Link to={\`/items/\${row.id}\`}>{row.name}</Link>` : '{row.name}'}</td>
              <td className="py-2">
                <span className={row.status === 'active' ? 'text-green-600' : row.status === 'pending' ? 'text-amber-600' : 'text-gray-500'}>{row.status}</span>
              </td>
              <td className="py-2 text-right tabular-nums">{row.amount.toFixed(2)}</td>
              <td className="py-2">{new Date(row.updatedAt).toLocaleDateString()}</td>
              <td className="py-2 text-right">
                <button className="rounded px-2 py-1 text-xs hover:bg-muted" onClick={() => ${navigates ? `navigate(\`/items/\${row.id}/edit\`)` : 'onSelect?.(row.id)'}}>
                  ${navigates ? 'Edit' : 'Select'}
                </button>
              </td>
            </tr>
          ))}
        </tbody>
      </table>
      <footer className="mt-4 flex items-center justify-between text-sm text-muted-foreground">
        <span>Total: {total.toFixed(2)}</span>
        <div className="flex gap-2">
          <button disabled={page === 0} onClick={() => setPage((current) => Math.max(0, current - 1))}>Previous</button>
          <button disabled={visible.length < 20} onClick={() => setPage((current) => current + 1)}>Next</button>
        </div>
      </footer>
    </section>
  );
}
`;
}

/** A local component of a component file: a card with a toggle and a list, through the `React` namespace. */
function componentPart(k) {
  return `
interface Part${k}Props {
  title?: string;
  items?: Array<{ id: string; label: string; description?: string }>;
  onPick?: (id: string) => void;
}

function Part${k}Panel({ title = 'Panel ${k}', items = [], onPick }: Part${k}Props) {
  const [open, setOpen] = React.useState(true);
  const [selected, setSelected] = React.useState<string | null>(null);
  const sorted = React.useMemo(() => [...items].sort((a, b) => a.label.localeCompare(b.label)), [items]);
  const pick = React.useCallback(
    (id: string) => {
      setSelected(id);
      onPick?.(id);
    },
    [onPick],
  );

  return (
    <div className="rounded-md border p-4" data-state={open ? 'open' : 'closed'}>
      <button type="button" className="flex w-full items-center justify-between text-sm font-medium" onClick={() => setOpen((value) => !value)}>
        {title}
        <span aria-hidden="true">{open ? '−' : '+'}</span>
      </button>
      {open && (
        <ul className="mt-3 space-y-1">
          {sorted.map((item) => (
            <li key={item.id}>
              <button
                type="button"
                className={\`w-full rounded px-2 py-1 text-left \${selected === item.id ? 'bg-accent text-accent-foreground' : 'hover:bg-muted'}\`}
                onClick={() => pick(item.id)}
              >
                <span className="block">{item.label}</span>
                {item.description ? <span className="block text-xs text-muted-foreground">{item.description}</span> : null}
              </button>
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}
`;
}

/** Helper functions and a lookup table, for .ts modules. */
function helperPart(k) {
  return `
export interface Summary${k} {
  count: number;
  total: number;
  average: number;
  largest?: { key: string; value: number };
}

export function summarise${k}(values: Record<string, number>, factor = ${(k % 7) + 1}): Summary${k} {
  let total = 0;
  let largest: Summary${k}['largest'];
  const entries = Object.entries(values);
  for (const [key, value] of entries) {
    const scaled = value * factor;
    total += scaled;
    if (!largest || scaled > largest.value) largest = { key, value: scaled };
  }
  return { count: entries.length, total, average: entries.length ? total / entries.length : 0, largest };
}

export const LABELS_${k}: Record<string, { label: string; weight: number; hidden?: boolean }> = {
  alpha: { label: 'Alpha ${k}', weight: 1 },
  beta: { label: 'Beta ${k}', weight: 2 },
  gamma: { label: 'Gamma ${k}', weight: 3, hidden: true },
  delta: { label: 'Delta ${k}', weight: 5 },
};

export function pickVisible${k}(keys: string[]): string[] {
  return keys.filter((key) => LABELS_${k}[key] && !LABELS_${k}[key].hidden).sort((a, b) => LABELS_${k}[a].weight - LABELS_${k}[b].weight);
}
`;
}

/** One table of a generated database types file, as such generators write it (double quotes, no semicolons). */
function table(k) {
  const columns = ['id: string', 'created_at: string', 'updated_at: string | null', `name_${k}: string`, 'owner_id: string | null', 'status: Database["public"]["Enums"]["record_status"]', 'amount: number | null', 'metadata: Json | null', 'tags: string[] | null'];
  const optional = (column) => column.replace(':', '?:');
  const block = (fields) => fields.map((field) => `          ${field}`).join('\n');
  return `      table_${k}: {
        Row: {
${block(columns)}
        }
        Insert: {
${block(columns.map((column, n) => (n === 3 ? column : optional(column))))}
        }
        Update: {
${block(columns.map(optional))}
        }
        Relationships: [
          {
            foreignKeyName: "table_${k}_owner_id_fkey"
            columns: ["owner_id"]
            isOneToOne: false
            referencedRelation: "profiles"
            referencedColumns: ["id"]
          },
        ]
      }
`;
}

function typesFile(size) {
  let tables = '';
  for (let k = 0; tables.length < size - 1200; k++) tables += table(k);
  return `export type Json =
  | string
  | number
  | boolean
  | null
  | { [key: string]: Json | undefined }
  | Json[]

export type Database = {
  public: {
    Tables: {
${tables}    }
    Views: {
      [_ in never]: never
    }
    Functions: {
      record_total: {
        Args: { owner: string }
        Returns: number
      }
    }
    Enums: {
      record_status: "active" | "archived" | "pending"
    }
    CompositeTypes: {
      [_ in never]: never
    }
  }
}

type PublicSchema = Database[Extract<keyof Database, "public">]

export type Tables<
  PublicTableNameOrOptions extends keyof PublicSchema["Tables"] | { schema: keyof Database },
> = PublicTableNameOrOptions extends keyof PublicSchema["Tables"]
  ? PublicSchema["Tables"][PublicTableNameOrOptions]["Row"]
  : never

export type Enums<T extends keyof PublicSchema["Enums"]> = PublicSchema["Enums"][T]
`;
}

const DATABASE_CLIENT = `import type { Database, Tables } from '@/integrations/database/types';

export type Profile = Tables<'table_0'>;
export type Status = Database['public']['Enums']['record_status'];

export async function loadProfiles(url: string): Promise<Profile[]> {
  const response = await fetch(\`\${url}/rest/v1/table_0\`);
  if (!response.ok) throw new Error(\`profiles: \${response.status}\`);
  return (await response.json()) as Profile[];
}
`;

/** What grows a file of this name by one part, or undefined for a file left as it is. */
function grower(name, text) {
  if (KEPT.test(name)) return undefined;
  if (name.endsWith('.ts')) return helperPart;
  if (name.startsWith('src/pages/') && text.includes('useNavigate')) return (k) => pageSection(k, k % 6 === 0);
  return componentPart;
}

/**
 * Grows the sources of `out` (path -> text, as generate-app.mjs builds it) in place, adds the types file and
 * its client, and keeps the count of sources: those two take two helpers' places.
 */
export function growToRealSizes(out, seed = 22) {
  const next = random(seed);
  for (const helper of Object.keys(out).filter((name) => /^src\/lib\/helper\d+\.ts$/.test(name)).slice(0, 2)) delete out[helper];
  out[TYPES_FILE] = typesFile(TYPES_SIZE);
  out['src/lib/database.ts'] = DATABASE_CLIENT;
  const sources = Object.keys(out).filter((name) => /^src\/.*\.tsx?$/.test(name) && name !== TYPES_FILE);
  // The tail: pages first (the large files of real apps), in a seeded order, then components.
  const pages = sources.filter((name) => name.startsWith('src/pages/') && grower(name, out[name]));
  const others = sources.filter((name) => !name.startsWith('src/pages/') && name.endsWith('.tsx') && grower(name, out[name]));
  const shuffled = (names) => names.map((name) => [next(), name]).sort((a, b) => a[0] - b[0]).map(([, name]) => name);
  const tail = new Set([...shuffled(pages), ...shuffled(others)].slice(0, Math.max(1, Math.round(sources.length * TAIL_SHARE))));
  for (const name of sources) {
    const grow = grower(name, out[name]);
    if (!grow) continue;
    // Box-Muller: a normal draw for the log-normal size of a typical file.
    const normal = Math.sqrt(-2 * Math.log(1 - next())) * Math.cos(2 * Math.PI * next());
    const target = tail.has(name)
      ? TAIL_SIZES[0] + next() * (TAIL_SIZES[1] - TAIL_SIZES[0])
      : Math.min(40_000, TYPICAL_MEDIAN * Math.exp(TYPICAL_SPREAD * normal));
    let text = out[name];
    if (grow === componentPart && !/^import \* as React from 'react';$/m.test(text)) text = `import * as React from 'react';\n${text}`;
    const parts = [];
    for (let k = 0; text.length + parts.join('').length < target; k++) parts.push(grow(k));
    out[name] = text + parts.join('');
  }
  return out;
}

/** Bytes and counts of the sources of `out`, for the benchmark's table. */
export function sizeSummary(out) {
  const sizes = Object.entries(out)
    .filter(([name]) => /^src\/.*\.tsx?$/.test(name))
    .map(([, text]) => Buffer.byteLength(text))
    .sort((a, b) => a - b);
  return { files: sizes.length, bytes: sizes.reduce((sum, size) => sum + size, 0), median: sizes[Math.floor(sizes.length / 2)], largest: sizes.at(-1) };
}
