#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the licence line "SPDX-License-Identifier: GPL-3.0-or-later" at the
# top of every source file of the repository that lacks it: C++ sources and
# headers, CMake files and shell scripts (under a script's #! line). Files
# that have it are left alone, so it may be run again after new files came.
set -eu
cd "$(dirname "$0")/.."
line='SPDX-License-Identifier: GPL-3.0-or-later'
git ls-files -- '*.h' '*.cpp' '*.h.in' '*.cmake' '*CMakeLists.txt' '*.sh' | while IFS= read -r file; do
    head -n 3 "$file" | grep -q 'SPDX-License-Identifier' && continue
    case "$file" in
        *.h | *.cpp | *.h.in) sed -i "1i // $line" "$file" ;;
        *.sh)
            if head -n 1 "$file" | grep -q '^#!'; then
                sed -i "1a # $line" "$file"
            else
                sed -i "1i # $line" "$file"
            fi
            ;;
        *) sed -i "1i # $line" "$file" ;;
    esac
done
