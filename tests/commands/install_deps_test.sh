#!/bin/sh
# The set-up script that installs the packages a make target needs, run against fake dpkg-query,
# id, sudo, apt-get and dpkg-checkbuilddeps in a PATH of its own: it installs what is missing
# with apt-get, through sudo when not root; where it cannot (no root and no sudo, sudo refused,
# apt-get failing) it names the missing packages and the one apt-get install line, and fails.
# Usage: install_deps_test.sh PATH/TO/install-deps.sh
set -u
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The real tools the script needs; sudo, id and the package tools are the fakes below.
bin="$work/bin"
mkdir "$bin"
for tool in bash env dirname awk tr sed grep cut cat; do
    ln -s "$(command -v "$tool")" "$bin/$tool" || { echo "FAIL: no $tool"; exit 1; }
done
# Every package is installed but those named in $work/missing.
cat >"$bin/dpkg-query" <<END
#!/bin/sh
for package; do :; done
if grep -qx "\$package" "$work/missing"; then echo "unknown ok not-installed"; else echo "install ok installed"; fi
END
# The user's id is that in $work/uid, so the root check is faked either way, as root or not.
cat >"$bin/id" <<END
#!/bin/sh
cat "$work/uid"
END
# apt-get notes each call and fails an install when $work/apt-fails exists.
cat >"$bin/apt-get" <<END
#!/bin/sh
echo "apt-get \$*" >>"$work/calls"
case " \$* " in *" install "*) [ ! -e "$work/apt-fails" ] ;; esac
END
# Each sudo lets the user run apt-get, or refuses as sudo does a user it does not allow.
cat >"$work/sudo-allows" <<END
#!/bin/sh
echo "sudo \$*" >>"$work/calls"
[ "\$1" = -l ] && exit 0
exec "\$@"
END
cat >"$work/sudo-refuses" <<END
#!/bin/sh
echo "sudo \$*" >>"$work/calls"
echo "Sorry, user player may not run sudo on this machine." >&2
exit 1
END
cat >"$bin/dpkg-checkbuilddeps" <<END
#!/bin/sh
echo "dpkg-checkbuilddeps: error: Unmet build dependencies: debhelper-compat (= 13) libgtest-dev <!nocheck> libfoo-dev | libbar-dev" >&2
exit 1
END
chmod +x "$bin/dpkg-query" "$bin/id" "$bin/apt-get" "$bin/dpkg-checkbuilddeps" "$work"/sudo-*

# Runs the script with its arguments as user $uid, with the sudo named ("none" for no sudo) and
# the packages in $missing not installed; its status goes to $status, its output to $work/out.
run() {
    echo "$uid" >"$work/uid"
    printf '%s\n' $missing >"$work/missing"
    rm -f "$bin/sudo" "$work/calls"
    touch "$work/calls"
    [ "$sudo" = none ] || ln -s "$work/sudo-$sudo" "$bin/sudo"
    env -i PATH="$bin" bash "$script" "$@" >"$work/out" 2>&1
    status=$?
}

# The message that names the packages and the one line that installs them.
told() {
    grep -q "^install-deps.sh: $1, so the missing packages cannot be installed: $2\$" "$work/out" &&
        grep -qx "  apt-get install $2" "$work/out"
}

# Where nothing can be installed: the reason, the list and the line, status 1, no apt-get.
for case in "1000 none|this is not root and there is no sudo" "1000 refuses|sudo refused"; do
    set -- ${case%%|*}
    uid=$1 sudo=$2 missing="missing-one missing-two"
    run missing-one present missing-two
    [ "$status" -eq 1 ] || fail "$case: status $status, expected 1"
    told "${case#*|}" "missing-one missing-two" || fail "$case: not told the packages and the line: $(cat "$work/out")"
    ! grep -q '^apt-get' "$work/calls" || fail "$case: apt-get ran: $(cat "$work/calls")"
done

# Through sudo when not root, straight when root: the list updated, then the missing installed.
for case in "1000 allows" "0 none"; do
    set -- $case
    uid=$1 sudo=$2 missing="missing-one"
    run present missing-one
    [ "$status" -eq 0 ] || fail "$case: status $status: $(cat "$work/out")"
    [ "$(grep '^apt-get' "$work/calls" | sed 's/ -o DPkg::Lock::Timeout=900//')" = "$(printf 'apt-get update\napt-get install -y --no-install-recommends missing-one')" ] ||
        fail "$case: apt-get was called: $(cat "$work/calls")"
done
[ "$(grep -c '^sudo apt-get' "$work/calls")" -eq 0 ] || fail "root ran apt-get through sudo"

# An install that fails is told the same way.
uid=0 sudo=none missing="missing-one"
touch "$work/apt-fails"
run missing-one
rm "$work/apt-fails"
[ "$status" -eq 1 ] || fail "a failed apt-get install: status $status, expected 1"
told "apt-get install failed" "missing-one" || fail "a failed apt-get install: not told the line: $(cat "$work/out")"

# With nothing missing nothing is asked of sudo or apt-get, and nothing is said.
uid=1000 sudo=refuses missing=
run test
[ "$status" -eq 0 ] && [ ! -s "$work/out" ] && [ ! -s "$work/calls" ] ||
    fail "with nothing missing: status $status, output $(cat "$work/out"), calls $(cat "$work/calls")"

# Playing needs the package's Depends and its Recommends, Qt's translations among them.
uid=1000 sudo=none missing="fonts-liberation qt6-translations-l10n"
run run
told "this is not root and there is no sudo" "fonts-liberation qt6-translations-l10n" ||
    fail "the packages to play: not told the line: $(cat "$work/out")"

# A package build's missing Build-Depends are named as apt-get install takes them.
uid=1000 sudo=none missing=
run package
[ "$status" -eq 1 ] || fail "missing Build-Depends: status $status, expected 1"
told "this is not root and there is no sudo" "debhelper-compat libgtest-dev libfoo-dev" ||
    fail "missing Build-Depends: not told the line: $(cat "$work/out")"

[ "$failures" -eq 0 ] && echo "all passed"
[ "$failures" -eq 0 ]
