# How the fuzz targets (tests/fuzz/*_fuzz.cpp) are built:
#   driver     each with the plain random driver of tests/fuzz/driver, run by CTest (the default;
#              any compiler)
#   libfuzzer  each as a libFuzzer program (clang only), everything compiled with coverage for
#              the fuzzer and with AddressSanitizer and UndefinedBehaviorSanitizer; CTest runs
#              them for a bounded number of inputs as well
set(ZT5307_FUZZ "driver" CACHE STRING "How the fuzz targets are built: driver or libfuzzer")
set_property(CACHE ZT5307_FUZZ PROPERTY STRINGS driver libfuzzer)
if(ZT5307_FUZZ STREQUAL "libfuzzer")
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "ZT5307_FUZZ=libfuzzer needs clang (configure with -DCMAKE_CXX_COMPILER=clang++)")
  endif()
  # The libraries carry the fuzzer's coverage hooks; only the fuzz targets link its main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  set(ZT5307_FUZZ_LINK_OPTIONS -fsanitize=fuzzer)
elseif(NOT ZT5307_FUZZ STREQUAL "driver")
  message(FATAL_ERROR "ZT5307_FUZZ is driver or libfuzzer, not ${ZT5307_FUZZ}")
endif()
