#!/usr/bin/env bash
# Installs every Debian package the build, the program and the tests need.
# Safe to run again: packages already present are skipped. Runs as root, or as
# a user who may use sudo: only what is missing needs it, and sudo is asked
# for once. --tests: also the Polish locale the number readers are tested under.
set -euo pipefail

PKGS=(
  build-essential cmake ninja-build ccache pkg-config git locales
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-serialport-dev qt6-pdf-dev qt6-svg-dev qt6-translations-l10n
  libqt6sql6-sqlite libqt6sql6-psql libgl-dev
  libpoppler-qt6-dev poppler-utils libharfbuzz-dev
  qpdf mupdf-tools ghostscript
  libreoffice-writer-nogui libreoffice-calc-nogui
  libxlsxwriter-dev libfreexl-dev pxlib-dev libquazip1-qt6-dev libzip-dev
  libpcre2-dev libsodium-dev zlib1g-dev libsqlite3-dev sqlite3 libpq-dev
  postgresql postgresql-client
  fonts-liberation fonts-liberation2 fonts-dejavu fonts-crosextra-carlito fonts-urw-base35
  breeze-icon-theme
  socat xvfb xauth python3 unzip
  python3-xlwt
)

# The part that needs root: given the missing packages, and "locale" first when
# the Polish locale is to be made.
if [[ ${1:-} == --as-root ]]; then
  shift
  make_locale=false
  if [[ ${1:-} == locale ]]; then
    make_locale=true
    shift
  fi
  export DEBIAN_FRONTEND=noninteractive
  # Another package manager (unattended-upgrades on a freshly booted desktop)
  # may hold apt's locks for minutes: wait for it instead of failing at once.
  apt_waiting() {
    local err told=false
    err=$(mktemp)
    for _ in $(seq 1 240); do
      if apt-get -o DPkg::Lock::Timeout=5 "$@" 2>"$err"; then
        rm -f "$err"
        return 0
      fi
      if grep -qE 'Could not get lock|Unable to (acquire|lock)|is held by process' "$err"; then
        if ! $told; then
          echo "Another program is installing packages and holds apt's lock; waiting for it to finish..."
          told=true
        fi
        sleep 5
        continue
      fi
      cat "$err" >&2
      rm -f "$err"
      return 1
    done
    cat "$err" >&2
    rm -f "$err"
    echo "apt's lock was still held after 20 minutes; run this again once the other installation has ended." >&2
    return 1
  }
  if (($#)); then
    apt_waiting update -qq
    apt_waiting install -y -qq --no-install-recommends "$@"
  fi
  if $make_locale; then
    # The Debian way, so that a later locale-gen keeps it.
    if ! grep -qE '^[[:space:]]*pl_PL\.UTF-8[[:space:]]+UTF-8' /etc/locale.gen 2>/dev/null; then
      if grep -qE '^#[[:space:]]*pl_PL\.UTF-8[[:space:]]+UTF-8' /etc/locale.gen 2>/dev/null; then
        sed -i -E 's/^#[[:space:]]*(pl_PL\.UTF-8[[:space:]]+UTF-8)/\1/' /etc/locale.gen
      else
        echo 'pl_PL.UTF-8 UTF-8' >>/etc/locale.gen
      fi
    fi
    locale-gen
  fi
  exit 0
fi

want_locale=false
[[ ${1:-} == --tests ]] && want_locale=true

missing=()
for p in "${PKGS[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
root_args=()
if $want_locale && ! locale -a 2>/dev/null | grep -qi '^pl_PL\.utf-\?8$'; then
  root_args+=(locale)
fi
root_args+=("${missing[@]}")
((${#root_args[@]})) || exit 0

((${#missing[@]})) && echo "Installing the missing Debian packages: ${missing[*]}"
[[ ${root_args[0]} == locale ]] && echo "Making the Polish locale pl_PL.UTF-8 (the tests read numbers under it)."
if ((EUID == 0)); then
  exec bash "$0" --as-root "${root_args[@]}"
fi
if ! command -v sudo >/dev/null 2>&1; then
  echo "This needs root, and sudo is not installed: run the same command once as root" \
    "(or install sudo and allow your user to use it)." >&2
  exit 1
fi
echo "That needs root: sudo asks for your password once."
exec sudo bash "$0" --as-root "${root_args[@]}"
