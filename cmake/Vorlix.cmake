# Helpers shared by every subsystem folder.

set(VORLIX_PCH_CORE <QtCore/QString> <QtCore/QStringList> <QtCore/QVariant> <QtCore/QList>
    <QtCore/QHash> <QtCore/QMap> <QtCore/QDateTime> <QtCore/QObject> <vector> <memory> <optional>
    <functional> <string>)
set(VORLIX_PCH_WIDGETS ${VORLIX_PCH_CORE} <QtWidgets/QWidget> <QtWidgets/QDialog>
    <QtWidgets/QLabel> <QtWidgets/QPushButton> <QtWidgets/QLayout>)

# One precompiled header per kind of target, shared through REUSE_FROM: each is about
# 140 MB and takes as long to build as a large source file, so one per target cost
# gigabytes of disk and minutes of a clean build. The holders compile an empty file
# with the same options as the targets that reuse their header.
function(_vorlix_pch_holder holder)
  if(TARGET ${holder})
    return()
  endif()
  add_library(${holder} STATIC "${PROJECT_SOURCE_DIR}/cmake/pch_holder.cpp")
  _vorlix_common(${holder})
  if(holder STREQUAL "vorlix_pch_widgets")
    target_link_libraries(${holder} PRIVATE Qt6::Widgets)
    target_precompile_headers(${holder} PRIVATE ${VORLIX_PCH_WIDGETS})
  else()
    target_link_libraries(${holder} PRIVATE Qt6::Core)
    target_precompile_headers(${holder} PRIVATE ${VORLIX_PCH_CORE})
  endif()
endfunction()

function(_vorlix_reuse_pch target holder)
  _vorlix_pch_holder(${holder})
  target_precompile_headers(${target} REUSE_FROM ${holder})
endfunction()

function(_vorlix_common target)
  # A virtual hidden by a function of another signature is an error: it silently stops overriding.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter
    -Woverloaded-virtual -Werror=overloaded-virtual -Wsuggest-override)
endfunction()

# Test code is built for the compiler's time, not for its own speed: the work
# it checks runs in the optimised libraries, and -O1 compiles it in two thirds
# of the time. No precompiled header: with GCC a big one slowed every test
# source more than it saved in parsing.
function(_vorlix_test_code target)
  _vorlix_common(${target})
  target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-O1>)
endfunction()

# gold links the many test binaries in a third of the time of the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=gold" VORLIX_LINKER_GOLD)
if(VORLIX_LINKER_GOLD)
  add_link_options(-fuse-ld=gold)
endif()

# vorlix_library(<name> [UI] SOURCES ... [PUBLIC_LINK ...] [PRIVATE_LINK ...])
# Logic libraries must not link Widgets; pass UI for a forms library.
function(vorlix_library name)
  cmake_parse_arguments(A "UI" "" "SOURCES;PUBLIC_LINK;PRIVATE_LINK" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  _vorlix_common(${name})
  if(A_UI)
    target_link_libraries(${name} PUBLIC Qt6::Widgets)
    _vorlix_reuse_pch(${name} vorlix_pch_widgets)
  else()
    _vorlix_reuse_pch(${name} vorlix_pch_core)
  endif()
  target_link_libraries(${name} PUBLIC Qt6::Core ${A_PUBLIC_LINK} PRIVATE ${A_PRIVATE_LINK})
endfunction()

# vorlix_test(<name> SOURCES ... LINK ... [UI])
# One test binary per subsystem; widgets run on the offscreen platform.
function(vorlix_test name)
  cmake_parse_arguments(A "UI" "" "SOURCES;LINK" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  _vorlix_test_code(${name})
  target_link_libraries(${name} PRIVATE vorlix_testsupport ${A_LINK} GTest::gtest)
  add_test(NAME ${name} COMMAND ${name})
  set(env "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
  if(VORLIX_SANITIZE)
    # Qt and the font libraries keep their caches until exit; leaks are not what this build looks for.
    list(APPEND env "ASAN_OPTIONS=detect_leaks=0")
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 900)
endfunction()

# vorlix_test_library(<name> SOURCES ... LINK ...)
# Fixtures and helpers that several test binaries share, compiled once; their
# folder is on the users' include path.
function(vorlix_test_library name)
  cmake_parse_arguments(A "" "" "SOURCES;LINK" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  _vorlix_test_code(${name})
  target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC vorlix_testsupport ${A_LINK})
endfunction()
