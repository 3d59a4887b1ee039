# Shared set-up of ./run and ./test: the Debian packages the build needs, then a configured
# build tree in build/. Sourced, not run.

VARNOK_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  fonts-liberation2 fonts-dejavu-core
  poppler-utils # pdfinfo, pdftotext and pdftoppm read the printed report back in the tests
)
# The fuzz run (VARNOK_FUZZ=1 ./test) builds with clang and libFuzzer's runtime.
if [ "${VARNOK_FUZZ:-0}" = 1 ]; then
  VARNOK_PACKAGES+=(clang libclang-rt-dev)
fi

varnok_installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

varnok_missing_packages() {
  local p missing=()
  for p in "${VARNOK_PACKAGES[@]}"; do
    varnok_installed "$p" || missing+=("$p")
  done
  echo "${missing[@]}"
}

varnok_install_packages() {
  local missing
  missing=$(varnok_missing_packages)
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing Debian packages. Install them with:" >&2
    echo "  sudo apt-get install -y $missing" >&2
    return 1
  fi
  # shellcheck disable=SC2086
  varnok_apt_install $missing
}

varnok_apt_install() {
  echo "Installing: $*"
  export DEBIAN_FRONTEND=noninteractive
  # A machine that has just started often runs its own package update: wait up to five minutes
  # for the package manager's lock rather than fail at once.
  local wait=(-o DPkg::Lock::Timeout=300)
  apt-get "${wait[@]}" update -q >/dev/null
  apt-get "${wait[@]}" install -y -q --no-install-recommends "$@" >/dev/null
}

# The tests also run the program in the locale of its Norwegian users, whose decimal mark is the
# comma: the locales package, and that locale generated as the package generates any other (named
# in /etc/locale.gen, then locale-gen). Only root can do either; without the locale, the tests
# that need it say so and skip, and the rest of the run goes on.
VARNOK_TEST_LOCALE=nb_NO.UTF-8

varnok_test_locale_present() {
  locale -a 2>/dev/null | grep -qix "${VARNOK_TEST_LOCALE%.UTF-8}.utf8"
}

varnok_generate_test_locale() {
  varnok_test_locale_present && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "The locale $VARNOK_TEST_LOCALE is not generated, and only root can generate it: the tests" \
      "that need it will skip." >&2
    return 0
  fi
  varnok_installed locales || varnok_apt_install locales
  local entry="$VARNOK_TEST_LOCALE UTF-8"
  if grep -qx "# *$entry" /etc/locale.gen 2>/dev/null; then
    sed -i "s/^# *$entry\$/$entry/" /etc/locale.gen
  elif ! grep -qx "$entry" /etc/locale.gen 2>/dev/null; then
    echo "$entry" >>/etc/locale.gen
  fi
  locale-gen >/dev/null
  varnok_test_locale_present
}

varnok_build() {
  local build_dir=${VARNOK_BUILD_DIR:-build}
  if [ ! -f "$build_dir/build.ninja" ]; then
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  fi
  cmake --build "$build_dir" --parallel "$(nproc)"
}

# A second build tree, build-fuzz/, with clang, coverage and address-sanitizer instrumentation;
# builds the fuzz target only and runs it from the committed seeds for VARNOK_FUZZ_SECONDS
# (60 by default), on inputs of up to 64 KiB. New inputs go to build-fuzz/corpus, crashes to build-fuzz/.
varnok_fuzz() {
  local dir=build-fuzz
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address" \
      -DVARNOK_FUZZ=ON -DVARNOK_BUILD_TESTS=OFF -DVARNOK_BUILD_BENCH=OFF
  fi
  cmake --build "$dir" --target fuzz_project_reader
  mkdir -p "$dir/corpus"
  # Inputs up to 64 KiB from the start (no slow growth from the largest seed), so that files far
  # longer than any seed are tried too.
  "$dir/bin/fuzz_project_reader" -max_total_time="${VARNOK_FUZZ_SECONDS:-60}" -max_len=65536 \
    -len_control=0 -print_final_stats=1 -artifact_prefix="$dir/" "$dir/corpus" tests/fuzz/seeds
}

# A second build tree, build-sanitize/, where g++ instruments all of our code with the address and
# undefined-behaviour sanitizers (their runtimes come with g++), and the whole suite run there
# headless. float-cast-overflow is not part of g++'s "undefined" but is undefined behaviour all
# the same, and the windows and surfaces turn computed lengths into whole pixels. Nothing
# recovers: the first report of any kind, a leak at exit included, aborts the process that made
# it, so the test (or the renderer the test runs) fails.
varnok_sanitize() {
  local dir=build-sanitize
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNOK_BUILD_BENCH=OFF \
      -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer"
  fi
  cmake --build "$dir" --parallel "$(nproc)"
  ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1 \
    UBSAN_OPTIONS=abort_on_error=1:halt_on_error=1:print_stacktrace=1 \
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)"
}
