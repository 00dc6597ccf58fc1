#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/*_fuzz.cpp) with clang and runs them.
#   scripts/fuzz.sh [TARGET|all] [SECONDS]      default: all, 600 seconds each
# Fuzzing is optional and not part of CI. Crashes, hangs and leaks are written to
# $FUZZ_BUILD_DIR/artifacts/<target>/; the growing corpus is kept in
# $FUZZ_BUILD_DIR/corpus/<target>/ (seeded from fuzz/corpus/<target>/).
set -euo pipefail
cd "$(dirname "$0")/.."

TARGET=${1:-all}
SECONDS_EACH=${2:-600}
BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}

have_fuzzer_runtime() {
  compgen -G "/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" >/dev/null
}
if ! command -v clang++ >/dev/null 2>&1 || ! have_fuzzer_runtime; then
  echo "fuzz: installing clang and its fuzzer runtime"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends clang libclang-rt-14-dev
fi

if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja \
    -DGAME_FUZZ=ON -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCHMARKS=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_C_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer" \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer"
fi

if [ "$TARGET" = all ]; then
  targets=()
  for source in fuzz/*_fuzz.cpp; do targets+=("$(basename "$source" .cpp)"); done
else
  targets=("$TARGET")
fi
ninja -C "$BUILD_DIR" "${targets[@]}"

export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
status=0
for target in "${targets[@]}"; do
  corpus="$BUILD_DIR/corpus/$target"
  artifacts="$BUILD_DIR/artifacts/$target"
  mkdir -p "$corpus" "$artifacts"
  # Seeds and dictionaries are named after the target without "_fuzz":
  # fuzz/corpus/csv_import/ and fuzz/csv_import.dict for csv_import_fuzz.
  name=${target%_fuzz}
  seeds=()
  if [ -d "fuzz/corpus/$name" ]; then seeds=("fuzz/corpus/$name"); fi
  dict=()
  if [ -f "fuzz/$name.dict" ]; then dict=("-dict=fuzz/$name.dict"); fi
  if [ ${#seeds[@]} -eq 0 ]; then echo "fuzz: $target has no seeds in fuzz/corpus/$name" >&2; fi
  echo "fuzz: running $target for $SECONDS_EACH s"
  if ! "$BUILD_DIR/fuzz/$target" "${dict[@]}" -max_total_time="$SECONDS_EACH" -timeout=10 \
      -rss_limit_mb=2048 -detect_leaks=1 -print_final_stats=1 \
      -artifact_prefix="$artifacts/" "$corpus" "${seeds[@]}"; then
    echo "fuzz: $target found a problem; see $artifacts/" >&2
    status=1
  fi
done
exit $status
