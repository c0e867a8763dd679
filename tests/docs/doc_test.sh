#!/usr/bin/env bash
# The pages say what really happens: README.md and every docs/*.md under TOP.
#   doc_test.sh commands TOP HWSIM WORK   every command line shown runs
#   doc_test.sh links TOP                 every relative link resolves
#   doc_test.sh options TOP HWSIM         docs/hwsim.md names every command
#                                         and option that HWSIM's help lists
#
# Commands: the lines of fenced ```sh blocks (a line ending in "\" goes on on
# the next) that start with `hwsim` or `scripts/`.
# - `hwsim` lines run in order, one page after another, each page in a fresh
#   copy of TOP/examples/ (the sample simulator root), with HWSIM's folder
#   first on PATH, so that what they write stays in WORK.
# - `scripts/` lines run from TOP with HWSIM in the environment, except the
#   scripts that build, install or run for many minutes, or write into the
#   repository: scripts/test, scripts/demo, scripts/deps, scripts/fuzz and
#   scripts/draw-sample.
# - Each must exit 0, or N when the line ends with the comment "# exits N".
# Blocks of any other kind (```text, ```console, plain ```) are not run: that
# is where synopses and transcripts go.
#
# Links: every Markdown link or image outside code, [text](target) or
# [label]: target, whose target is no URL, names a file or folder that exists,
# counted from the page's folder; a #anchor into a page (the page's own for a
# bare #anchor) names one of its headings as the anchors of GitHub's pages do
# (lower case, blanks to "-", other punctuation left out).
set -u

pages() {
    local top=$1
    [ -f "$top/README.md" ] && echo "$top/README.md"
    local p
    for p in "$top"/docs/*.md; do [ -f "$p" ] && echo "$p"; done
}

# Prints "LINE<TAB>COMMAND" for each command line of the page's sh blocks.
sh_lines() {
    awk '
        /^[ \t]*```/ {
            if (!inblock) { inblock = 1; runs = ($0 ~ /^[ \t]*```sh[ \t]*$/) }
            else { inblock = 0; runs = 0 }
            next
        }
        inblock && runs {
            line = $0
            if (pending != "") { line = pending " " line; start = pstart }
            else start = NR
            if (line ~ /\\[ \t]*$/) {
                sub(/\\[ \t]*$/, "", line); pending = line; pstart = start; next
            }
            pending = ""
            sub(/^[ \t]+/, "", line)
            if (line ~ /^(hwsim|scripts\/)/) printf "%d\t%s\n", start, line
        }
    ' "$1"
}

expected_exit() {
    if [[ $1 =~ \#[[:space:]]*exits[[:space:]]+([0-9]+)[[:space:]]*$ ]]; then
        echo "${BASH_REMATCH[1]}"
    else
        echo 0
    fi
}

skipped_script() {
    case $1 in
    scripts/test | scripts/test\ * | scripts/demo | scripts/demo\ * | scripts/deps | \
        scripts/deps\ * | scripts/fuzz | scripts/fuzz\ * | scripts/draw-sample | scripts/draw-sample\ *)
        return 0 ;;
    esac
    return 1
}

check_commands() {
    local top=$1 hwsim=$2 work=$3
    local bindir
    bindir=$(cd "$(dirname "$hwsim")" && pwd) || return 2
    rm -rf "$work" && mkdir -p "$work" || return 2
    local failed=0 ran=0 skipped=0 page n line cmd want got out root rel
    while read -r page; do
        rel=${page#"$top"/}
        root="$work/$(echo "$rel" | tr '/.' '__')"
        # The sample root without the logs another test's run may be writing there.
        mkdir -p "$root" || return 2
        for entry in "$top/examples"/*; do
            case "$(basename "$entry")" in Orbiter.log*) ;; *) cp -r "$entry" "$root/" || return 2 ;; esac
        done
        while IFS=$'\t' read -r n cmd; do
            want=$(expected_exit "$cmd")
            if [[ $cmd == scripts/* ]]; then
                if skipped_script "$cmd"; then
                    skipped=$((skipped + 1))
                    continue
                fi
                out=$(cd "$top" && HWSIM="$hwsim" PATH="$bindir:$PATH" bash -c "$cmd" 2>&1)
            else
                out=$(cd "$root" && PATH="$bindir:$PATH" bash -c "$cmd" 2>&1)
            fi
            got=$?
            ran=$((ran + 1))
            if [ "$got" != "$want" ]; then
                failed=$((failed + 1))
                echo "$rel:$n: exit $got, the page says $want: $cmd"
                echo "$out" | tail -n 15 | sed 's/^/    /'
            fi
        done < <(sh_lines "$page")
    done < <(pages "$top")
    echo "doc commands: $ran run, $skipped skipped (long or writing the repository), $failed failed"
    [ "$failed" -eq 0 ]
}

# Prints "LINE<TAB>TARGET" for each link outside fenced blocks and code spans.
link_targets() {
    awk '
        /^[ \t]*```/ { inblock = !inblock; next }
        inblock { next }
        {
            text = $0
            gsub(/`[^`]*`/, "", text)
            if (match(text, /^[ \t]*\[[^]]+\]:[ \t]+[^ \t]+/)) {
                t = text; sub(/^[ \t]*\[[^]]+\]:[ \t]+/, "", t); sub(/[ \t].*$/, "", t)
                printf "%d\t%s\n", NR, t
            }
            while (match(text, /\]\([^)]*\)/)) {
                t = substr(text, RSTART + 2, RLENGTH - 3)
                text = substr(text, RSTART + RLENGTH)
                sub(/^[ \t<]+/, "", t); sub(/[ \t].*$/, "", t); sub(/>$/, "", t)
                printf "%d\t%s\n", NR, t
            }
        }
    ' "$1"
}

# The anchors of a page's headings, one a line.
anchors() {
    awk '
        /^[ \t]*```/ { inblock = !inblock; next }
        !inblock && /^#+[ \t]/ {
            t = $0
            sub(/^#+[ \t]+/, "", t); sub(/[ \t]+$/, "", t)
            t = tolower(t)
            gsub(/[^a-z0-9 _-]/, "", t)
            gsub(/ /, "-", t)
            print t
        }
    ' "$1"
}

check_links() {
    local top=$1
    local failed=0 checked=0 page n target path dir
    while read -r page; do
        dir=$(dirname "$page")
        while IFS=$'\t' read -r n target; do
            case $target in
            '' | *://* | mailto:*) continue ;;
            esac
            path=${target%%#*}
            checked=$((checked + 1))
            if [ -n "$path" ] && [ ! -e "$dir/$path" ]; then
                failed=$((failed + 1))
                echo "${page#"$top"/}:$n: the link \"$target\" names nothing: $dir/$path does not exist"
                continue
            fi
            [[ $target == *#* ]] || continue
            local anchor=${target#*#} into=$page
            [ -z "$path" ] || into=$dir/$path
            case $into in *.md) ;; *) continue ;; esac
            if ! anchors "$into" | grep -qxF -- "$anchor"; then
                failed=$((failed + 1))
                echo "${page#"$top"/}:$n: the link \"$target\" names no heading of ${into#"$top"/}"
            fi
        done < <(link_targets "$page")
    done < <(pages "$top")
    echo "doc links: $checked checked, $failed broken"
    [ "$failed" -eq 0 ]
}

# Every command of `hwsim --help` and every option of its `--help` is named
# on the program's page, in backticks: `hwsim run`, `--frames`.
check_options() {
    local top=$1 hwsim=$2 page=$1/docs/hwsim.md
    local failed=0 checked=0 cmd opt
    [ -f "$page" ] || { echo "docs/hwsim.md does not exist"; return 1; }
    for cmd in $("$hwsim" --help | awk '/^commands:/ { on = 1; next } on && NF { print $1 }'); do
        checked=$((checked + 1))
        if ! grep -qF -- "hwsim $cmd" "$page"; then
            failed=$((failed + 1))
            echo "docs/hwsim.md does not name the command \"hwsim $cmd\""
        fi
        for opt in $("$hwsim" "$cmd" --help | grep -oE '^  --[a-z][a-z-]*'); do
            checked=$((checked + 1))
            if ! grep -qF -- "\`$opt" "$page"; then
                failed=$((failed + 1))
                echo "docs/hwsim.md does not name the option \"$opt\" of hwsim $cmd"
            fi
        done
    done
    echo "hwsim options: $checked commands and options, $failed not on the page"
    [ "$checked" -gt 0 ] && [ "$failed" -eq 0 ]
}

case "${1:-}:$#" in
commands:4) check_commands "$2" "$3" "$4" ;;
links:2) check_links "$2" ;;
options:3) check_options "$2" "$3" ;;
*)
    echo "usage: doc_test.sh commands TOP HWSIM WORK | links TOP | options TOP HWSIM" >&2
    exit 2
    ;;
esac
