# Reads a pane as `tmux capture-pane -p -e` writes it and writes it again with one
# "ESC[foreground;background[;flags]m" before each change of what a PC screen
# shows: bold folds into the bright colours, the terminal's default colours are
# light grey on black, and a blank's foreground is not seen, so it changes nothing.
# Two panes that look alike thus give the same text, whichever codes drew them.
BEGIN {
  ESC = sprintf("%c", 27)
  foreground = "39"; background = "49"; split("", flags); shown = ""
}

function reset() { foreground = "39"; background = "49"; split("", flags) }

function select_graphics(parameters,   codes, count, i, code, value) {
  count = split(parameters, codes, ";")
  if (count == 0) reset()
  for (i = 1; i <= count; i++) {
    code = codes[i] + 0
    if (code == 0) reset()
    else if (code == 38 || code == 48) {
      value = codes[i] ";" codes[i + 1] ";" codes[i + 2]
      if (codes[i + 1] == 2) value = value ";" codes[i + 3] ";" codes[i + 4]
      if (code == 38) foreground = value; else background = value
      i += codes[i + 1] == 2 ? 4 : 2
    }
    else if ((code >= 30 && code <= 37) || code == 39 || (code >= 90 && code <= 97)) foreground = code
    else if ((code >= 40 && code <= 47) || code == 49 || (code >= 100 && code <= 107)) background = code
    else if (code == 22) { delete flags[1]; delete flags[2] }
    else if (code >= 23 && code <= 29) delete flags[code - 20]
    else flags[code] = 1
  }
}

function pc_foreground() {
  if (foreground == "39") return (1 in flags) ? "97" : "37"
  if (foreground >= 30 && foreground <= 37 && (1 in flags)) return foreground + 60
  return foreground
}

function other_flags(   out, code) {
  out = ""
  for (code = 2; code <= 9; code++) if (code in flags) out = out ";" code
  return out
}

# What the cell shows: a blank without reverse, underline or strike-through shows
# only its background.
function look(character,   back) {
  back = background == "49" ? "40" : background
  if (character == " " && !(4 in flags) && !(7 in flags) && !(9 in flags) && shown != "") {
    return shown_foreground ";" back shown_flags
  }
  shown_foreground = pc_foreground(); shown_flags = other_flags()
  return shown_foreground ";" back shown_flags
}

{
  line = $0; out = ""
  while (line != "") {
    if (substr(line, 1, 2) == ESC "[" && match(line, /^\033\[[0-9;]*m/)) {
      select_graphics(substr(line, 3, RLENGTH - 3))
      line = substr(line, RLENGTH + 1)
      continue
    }
    character = substr(line, 1, 1)
    line = substr(line, 2)
    now = look(character)
    if (now != shown) { out = out ESC "[" now "m"; shown = now }
    out = out character
  }
  print out
}
