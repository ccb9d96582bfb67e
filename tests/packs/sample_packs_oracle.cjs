// Every region of every sample pack, 1990 to 2100, against npm's date-holidays
// (its public and bank holidays), both ways: each day a pack holiday has in a
// region is a day date-holidays has for the holiday it stands for, and each of
// date-holidays' days is one the pack has, unless sample_packs.json lists the
// difference. One jubl-preview --list run per pack gives every year of every
// holiday, each with the regions it belongs to; a pack marked eachRegionAlone
// is also listed region by region, since there a substitute day depends on
// which other holidays the region has.
// Usage: node sample_packs_oracle.cjs JUBL-PREVIEW PACKS-DIR NODE-MODULES-DIR
'use strict';
const { execFile } = require('child_process');
const fs = require('fs');
const os = require('os');
const { Worker, isMainThread, parentPort, workerData } = require('worker_threads');
const path = require('path');

const [preview, packsDir, modulesDir] = process.argv.slice(2).map((arg) => path.resolve(arg));
const firstYear = 1990;
const lastYear = 2100;
const countedTypes = new Set(['public', 'bank']);
const samples = JSON.parse(fs.readFileSync(path.join(__dirname, 'sample_packs.json'), 'utf8'));

let Holidays;
try {
  Holidays = require(path.join(modulesDir, 'date-holidays'));
} catch (error) {
  console.log(`date-holidays is missing from ${modulesDir} (tools/test.sh installs it)`);
  process.exit(process.env.CI ? 1 : 77);
}

let failures = 0;
const fail = (text) => {
  console.log(`FAIL: ${text}`);
  failures += 1;
};

// At most as many jubl-preview runs at once as the machine has processors.
const slots = { free: os.availableParallelism(), waiting: [] };
async function run(...args) {
  if (slots.free === 0) await new Promise((resume) => slots.waiting.push(resume));
  else slots.free -= 1;
  try {
    return await new Promise((resolve, reject) =>
      execFile(preview, args, { maxBuffer: 1 << 26 }, (error, stdout, stderr) =>
        error ? reject(new Error(`jubl-preview ${args.join(' ')}: ${stderr || error.message}`)) : resolve(stdout)));
  } finally {
    if (slots.waiting.length > 0) slots.waiting.shift()();
    else slots.free += 1;
  }
}

const listing = (pack, ...region) => run(`--holidays=${pack}`, ...region, '--list', `${firstYear}-${lastYear}`);

// "Family Day [CA-AB CA-ON]" -> { name: "Family Day", regions: ["CA-AB", "CA-ON"] }
function holidayOf(text) {
  const match = /^(.*?)(?: \[([A-Z0-9 -]+)\])?$/.exec(text);
  return { name: match[1], regions: match[2] ? match[2].split(' ') : [] };
}

// Each listed day, the hidden holidays' too: [{ year, day, name, regions }].
function listedDays(text) {
  const days = [];
  for (const line of text.split('\n')) {
    const match = /^(\d\d-\d\d)-(\d{4})  (.*?)(?:  \(hides (.*)\))?$/.exec(line);
    if (!match) continue;
    const hidden = match[4] ? match[4].split(', ') : [];
    for (const holiday of [match[3], ...hidden].map(holidayOf)) days.push({ year: Number(match[2]), day: match[1], ...holiday });
  }
  return days;
}

const belongsTo = (regions, region) =>
  regions.length === 0 || regions.some((code) => code === region || code === region.split('-')[0]);

// year -> name -> ["MM-DD"], in the region; the board's anniversary is no holiday.
function ourDays(days, region) {
  const years = new Map();
  for (const { year, day, name, regions } of days) {
    if (name.startsWith('Anniversary of ') || !belongsTo(regions, region)) continue;
    if (!years.has(year)) years.set(year, new Map());
    const names = years.get(year);
    names.set(name, [...(names.get(name) || []), day]);
  }
  return years;
}

// [[year, [[name, ["MM-DD"]]]]], a substitute day under its holiday's own name.
function theirDays(region) {
  const [country, state] = region.split('-');
  const oracle = new Holidays(country, state);
  const years = [];
  for (let year = firstYear; year <= lastYear; year += 1) {
    const names = new Map();
    for (const holiday of oracle.getHolidays(year, 'en')) {
      if (!countedTypes.has(holiday.type)) continue;
      const name = holiday.name.replace(/ \(substitute day\)$/, '');
      names.set(name, [...(names.get(name) || []), holiday.date.slice(5, 10)]);
    }
    years.push([year, [...names]]);
  }
  return years;
}

// date-holidays takes most of the time: every region's days, worked out by
// as many threads as there are processors.
async function theirDaysOf(regions) {
  const threads = Math.min(os.availableParallelism(), regions.length);
  const shares = Array.from({ length: threads }, (_, thread) => regions.filter((_, at) => at % threads === thread));
  const answers = await Promise.all(
    shares.map((share) => new Promise((resolve, reject) => {
      const worker = new Worker(__filename, { argv: process.argv.slice(2), workerData: share });
      worker.once('message', resolve);
      worker.once('error', reject);
    })));
  const days = new Map();
  shares.forEach((share, thread) => share.forEach((region, at) =>
    days.set(region, new Map(answers[thread][at].map(([year, names]) => [year, new Map(names)])))));
  return days;
}

const plain = (text) => text.replace(/’/g, "'").toLowerCase();

// Each of our holidays stands for the one of date-holidays that shares a day
// with it in the most years, and in half of its years at least; a tie goes to
// the one whose name ours begins with.
function partners(ours, theirs) {
  const shared = new Map();
  const years = new Map();
  for (const [year, names] of ours) {
    for (const [name, days] of names) {
      years.set(name, (years.get(name) || 0) + 1);
      for (const [their, theirDaysThen] of theirs.get(year)) {
        if (!days.some((day) => theirDaysThen.includes(day))) continue;
        const key = JSON.stringify([name, their]);
        shared.set(key, (shared.get(key) || 0) + 1);
      }
    }
  }
  const best = new Map();
  for (const [key, count] of shared) {
    const [name, their] = JSON.parse(key);
    const score = count + (plain(name).startsWith(plain(their)) ? 0.5 : 0);
    if (2 * count >= years.get(name) && !(best.get(name)?.score >= score)) best.set(name, { their, score });
  }
  return new Map([...best].map(([name, { their }]) => [name, their]));
}

// A difference in sample_packs.json names a region (a country: all of its
// regions), a holiday by our name or date-holidays', and the years it holds
// in (all, when left out); with days, only those days of the holiday are left
// uncompared, without, the holiday's days in those years.
function compareRegion(file, region, days, theirs, differences, used) {
  const country = region.split('-')[0];
  const difference = (name, year, kind) => {
    const found = differences.find(
      (entry) =>
        (entry.region === region || entry.region === country) &&
        plain(entry.holiday) === plain(name) &&
        Boolean(entry.days) === (kind === 'days') &&
        (!entry.years || (year >= entry.years[0] && year <= entry.years[1])));
    if (found) used.add(found);
    return found;
  };
  const ours = ourDays(days, region);
  for (const [year, names] of ours) {
    for (const [name, dates] of names) {
      const skipped = difference(name, year, 'days');
      if (skipped) names.set(name, dates.filter((day) => !skipped.days.includes(day)));
    }
  }
  const partner = partners(ours, theirs);
  for (let year = firstYear; year <= lastYear; year += 1) {
    const standing = new Map();
    for (const [name, dates] of ours.get(year) || []) {
      const their = partner.get(name);
      if (their) standing.set(their, [...(standing.get(their) || []), ...dates]);
      else if (dates.length > 0 && !difference(name, year, 'holiday'))
        fail(`${file} ${region} ${year}: ${name} on ${dates.join(' ')}, a day date-holidays has no holiday for`);
    }
    const theirsThen = theirs.get(year);
    for (const their of new Set([...standing.keys(), ...theirsThen.keys()])) {
      const names = [...partner].filter(([, p]) => p === their).map(([name]) => name);
      const skipped = [their, ...names].map((name) => difference(name, year, 'days')).find(Boolean);
      const compared = (dates) => [...new Set(dates || [])].filter((day) => !skipped?.days.includes(day)).sort().join(' ');
      const a = compared(standing.get(their));
      const b = compared(theirsThen.get(their));
      if (a === b) continue;
      if (difference(their, year, 'holiday') || names.some((name) => difference(name, year, 'holiday'))) continue;
      fail(`${file} ${region} ${year}: ${their}${names.length ? ` (${names.join(', ')})` : ''}: ` +
        `jubl-preview '${a}', date-holidays '${b}'`);
    }
  }
}

// The regions a pack is compared in: the ones named, or the country's and all of its states'.
function regionsOf(sample) {
  if (sample.regions) return sample.regions;
  const states = Object.keys(new Holidays().getStates(sample.country) || {});
  return [sample.country, ...states.map((state) => `${sample.country}-${state}`)];
}

async function main() {
  if (!isMainThread) {
    parentPort.postMessage(workerData.map(theirDays));
    return;
  }
  const packs = fs.readdirSync(packsDir).filter((name) => name.endsWith('.toml')).sort();
  if (packs.length === 0) fail(`no sample packs in ${packsDir}`);
  for (const file of packs) if (!samples[file]) fail(`${file} has no entry in sample_packs.json`);
  const known = packs.filter((file) => samples[file]);
  const theirsComing = theirDaysOf([...new Set(known.flatMap((file) => regionsOf(samples[file])))]);
  const listed = await Promise.all(
    known.map(async (file) => {
      const pack = path.join(packsDir, file);
      const regions = regionsOf(samples[file]);
      const all = listing(pack);
      const alone = samples[file].eachRegionAlone ? regions.map((region) => listing(pack, `--region=${region}`)) : [];
      return { regions, all: listedDays(await all), alone: (await Promise.all(alone)).map(listedDays) };
    }));
  const theirs = await theirsComing;
  let compared = 0;
  known.forEach((file, index) => {
    const { regions, all, alone } = listed[index];
    for (const code of new Set(all.flatMap((day) => day.regions)))
      if (!regions.includes(code)) fail(`${file}: region ${code} is not compared with date-holidays`);
    const used = new Set();
    const differences = samples[file].differences || [];
    regions.forEach((region, at) => compareRegion(file, region, alone[at] || all, theirs.get(region), differences, used));
    for (const entry of differences) if (!used.has(entry)) fail(`${file}: no longer a difference: ${JSON.stringify(entry)}`);
    compared += regions.length;
  });
  console.log(`${known.length} packs, ${compared} regions compared from ${firstYear} to ${lastYear}, ${failures} differences`);
  process.exit(failures === 0 ? 0 : 1);
}

main().catch((error) => {
  console.log(`FAIL: ${error.message}`);
  process.exit(1);
});
