// Checks every holiday of every sample pack, year by year from 1990 to 2100:
// the days jubl-preview --list gives it are the days npm's date-holidays gives
// the same holiday. A pack holiday without an entry below fails the check.
// Usage: node sample_packs_oracle.cjs JUBL-PREVIEW PACKS-DIR NODE-MODULES-DIR
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');

const [preview, packsDir, modulesDir] = process.argv.slice(2).map((arg) => path.resolve(arg));
const firstYear = 1990;
const lastYear = 2100;

// For each pack, each holiday's name: the region (country, state) and the
// name date-holidays gives it there in English.
const oracle = {
  'canada.toml': {
    'Family Day': ['CA', 'AB', 'Family Day'],
    'Louis Riel Day': ['CA', 'MB', 'Louis Riel Day'],
    'Islander Day': ['CA', 'PE', 'Islander Day'],
    'Heritage Day': ['CA', 'NS', 'Heritage Day'],
    'Good Friday': ['CA', '', 'Good Friday'],
    'Easter Monday': ['CA', 'ON', 'Easter Monday'],
    'Fête nationale': ['CA', 'QC', 'National Holiday'],
    'National Indigenous Peoples Day': ['CA', 'NT', 'National Indigenous Peoples Day'],
    'Nunavut Day': ['CA', 'NU', 'Nunavut Day'],
    'Discovery Day': ['CA', 'YT', 'Discovery Day'],
    'National Day for Truth and Reconciliation': ['CA', '', 'National Day for Truth and Reconciliation'],
    'Boxing Day': ['CA', 'ON', 'Boxing Day'],
  },
  'quebec.toml': {
    "Jour de l'An": ['CA', 'QC', 'New Year’s Day'],
    'Vendredi saint': ['CA', 'QC', 'Good Friday'],
    'Lundi de Pâques': ['CA', 'QC', 'Easter Monday'],
    'Journée nationale des patriotes': ['CA', 'QC', 'National Patriots’ Day'],
    'Fête nationale du Québec': ['CA', 'QC', 'National Holiday'],
    'Fête du Canada': ['CA', 'QC', 'Canada Day'],
    'Fête du travail': ['CA', 'QC', 'Labour Day'],
    'Action de grâce': ['CA', 'QC', 'Thanksgiving'],
  },
  'united-states.toml': {
    'Martin Luther King Jr. Day': ['US', '', 'Martin Luther King Jr. Day'],
    "Washington's Birthday": ['US', '', 'Washington’s Birthday'],
    'Memorial Day': ['US', '', 'Memorial Day'],
    'Juneteenth': ['US', '', 'Juneteenth'],
    'Independence Day': ['US', '', 'Independence Day'],
    'Labor Day': ['US', '', 'Labour Day'],
    'Veterans Day': ['US', '', 'Veterans Day'],
    'Thanksgiving': ['US', '', 'Thanksgiving Day'],
  },
};

let Holidays;
try {
  Holidays = require(path.join(modulesDir, 'date-holidays'));
} catch (error) {
  console.log(`date-holidays is missing from ${modulesDir} (tools/test.sh installs it)`);
  process.exit(process.env.CI ? 1 : 77);
}

const run = (...args) => execFileSync(preview, args, { encoding: 'utf8' });

// The names of the pack's holidays that are on, from jubl-preview --check.
function packHolidayNames(pack) {
  const names = [];
  for (const line of run('--check', pack).split('\n')) {
    const match = /^  [a-z0-9-]+ \((.*)\):/.exec(line);
    if (match) names.push(match[1]);
  }
  return names;
}

// Each listed holiday's days in a year, the hidden ones too: name -> ["MM-DD"].
function listedDays(pack, year) {
  const days = new Map();
  const add = (name, day) => days.set(name, [...(days.get(name) || []), day]);
  for (const line of run(`--holidays=${pack}`, '--list', String(year)).split('\n')) {
    const match = /^(\d\d-\d\d)-\d{4}  (.*?)(?:  \(hides (.*)\))?$/.exec(line);
    if (!match) continue;
    add(match[2], match[1]);
    for (const hidden of match[3] ? match[3].split(', ') : []) add(hidden, match[1]);
  }
  return days;
}

function oracleDays(regions, [country, state, name], year) {
  const key = `${country}/${state}`;
  if (!regions.has(key)) regions.set(key, new Holidays(country, state || undefined));
  return regions
    .get(key)
    .getHolidays(year, 'en')
    .filter((holiday) => holiday.name === name && !holiday.substitute)
    .map((holiday) => holiday.date.slice(5, 10));
}

let failures = 0;
let compared = 0;
const fail = (text) => {
  console.log(`FAIL: ${text}`);
  failures += 1;
};
const regions = new Map();
const packs = fs.readdirSync(packsDir).filter((name) => name.endsWith('.toml')).sort();
if (packs.length === 0) fail(`no sample packs in ${packsDir}`);
for (const file of packs) {
  const pack = path.join(packsDir, file);
  const expected = oracle[file];
  if (!expected) {
    fail(`${file} has no entry in the oracle`);
    continue;
  }
  const names = packHolidayNames(pack);
  for (const name of names) if (!expected[name]) fail(`${file}: '${name}' has no entry in the oracle`);
  for (const name of Object.keys(expected)) if (!names.includes(name)) fail(`${file}: '${name}' is not in the pack`);
  for (let year = firstYear; year <= lastYear; year += 1) {
    const listed = listedDays(pack, year);
    for (const name of names.filter((known) => expected[known])) {
      const ours = (listed.get(name) || []).join(' ');
      const theirs = oracleDays(regions, expected[name], year).join(' ');
      compared += 1;
      if (ours !== theirs) fail(`${file}: ${name} in ${year}: jubl-preview '${ours}', date-holidays '${theirs}'`);
    }
  }
}
console.log(`${compared} holiday-years compared, ${failures} differences`);
process.exit(failures === 0 ? 0 : 1);
