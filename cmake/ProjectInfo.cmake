# SPDX-License-Identifier: GPL-3.0-or-later
# What names and dates the program as an installed desktop program: its
# version (project(... VERSION)), its desktop id and its icon sizes. Both
# programs' --version, the window icon, the package and the installed data
# files all take them from here.

# The date of the release that project(... VERSION) names, for the AppStream
# release entry; change it together with the version.
set(WINGLOADS_RELEASE_DATE 2026-12-15)

# Where the program is published; the AppStream metainfo links its home page
# and its screenshots (docs/*.png, which software centres fetch from there).
set(WINGLOADS_HOMEPAGE "https://github.com/wingloads/wing-loads" CACHE STRING
    "Home page of the published project; the metainfo's screenshots lie under <home page>/raw/main/docs")

# The reverse-DNS id: the file names of the desktop entry, the AppStream
# metainfo and the icon, and the desktop file name the windows announce.
set(WINGLOADS_APP_ID io.github.wingloads.WingLoads)

# The PNG renderings of data/icons/wingloads.svg that data/icons/png
# holds (data/icons/render-png.sh makes them), edge length in pixels.
set(WINGLOADS_ICON_SIZES 16 24 32 48 64 128 256)

configure_file(${PROJECT_SOURCE_DIR}/cmake/project_info.h.in
               ${PROJECT_BINARY_DIR}/generated/project_info.h @ONLY)
add_library(wing_project_info INTERFACE)
target_include_directories(wing_project_info INTERFACE ${PROJECT_BINARY_DIR}/generated)
