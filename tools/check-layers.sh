#!/usr/bin/env bash
# Dependencies point one way: app -> game -> host, and app -> server.
cd "$(dirname "$0")/../src" || exit 2
game='core|player|net|battle|modes|heroes|hud|features|services'
status=0

# forbid PATTERN FOLDER...: no file of these folders includes a path that starts with the pattern.
forbid() {
  local pattern=$1
  shift
  grep -rsnE "^#include [\"<]($pattern)" "$@" | grep . && status=1
}

forbid "($game|server|app)/" host common
forbid "($game|host|app)/" server
forbid "(server|app)/|SDL|GLES|curl|SQLite|sqlite|httplib" ${game//|/ }
forbid "GLES" host/platform host/runtime host/ui host/world host/outside app
forbid "host/(runtime|ui|world|render|outside)/" host/platform
forbid "host/(ui|world|render|outside)/" host/runtime
exit $status
