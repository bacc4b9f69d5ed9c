# Fails when a file under SOURCE_DIR includes a header of a layer above its
# own. Run as a script:
#   cmake -DSOURCE_DIR=<src folder> [-DSTAMP=<file written on success>] -P CheckLayers.cmake
#
# The layers, bottom up, each a name and one or more folders. A file belongs
# to the layer of the longest folder below SOURCE_DIR that is listed; a file
# in no listed folder is an error, so a new top folder must be placed here.
# Files of one layer may include each other; a layer may include any layer
# below it, never one above.
#
# The display engine's core stands as layers of its own: the notices and
# their dispatcher; the rendering (the renderer and the render state, which
# reaches the textures and the quad batches of its queue through interfaces
# it declares); the textures; the display list; the input (touches, gestures
# and the notices that carry them). The rest of the engine stands on them.
#
# The game's packages stand as layers of their own: the rules (the rules
# node, its helpers and comparators), the requests, the states, the answer
# check (which replays requests through the states' choices), the seats, the
# achievements, then the computer opponents: the AI helper (with the
# configuration every AI computation works on; it reaches the simulator
# through an interface it declares), the decision trees with their
# conditions (they reach a seat's technology chooser, a strategy, through an
# interface they declare), the strategies, the decisions, the concurrency
# that runs them (it makes its sandbox root and worker program by their
# registered names) and the computer seats; then the game roots with the
# simulator, which builds a simulation root.
set(LAYERS
  "runtime: runtime"
  "orvik: orvik"
  "engine notices: engine/notice"
  "engine rendering: engine/render"
  "engine textures: engine/texture"
  "engine display list: engine/displaylist"
  "engine input: engine/input"
  "engine: engine"
  "engine skeleton: engine/skeleton"
  "quandrel core: quandrel"
  "quandrel display: quandrel/display"
  "locale: tavimore/locale"
  "game model: tavimore/model"
  "game display: tavimore/display"
  "game rules: tavimore/logic"
  "game requests: tavimore/logic/request"
  "game states: tavimore/logic/state"
  "answer check: tavimore/logic/request/check"
  "game seats: tavimore/logic/player"
  "achievements: tavimore/logic/achievements"
  "AI helper: tavimore/logic/player/aiplayer/aihelper"
  "AI trees: tavimore/logic/player/aiplayer/aidecision/decisiontree"
  "AI strategies: tavimore/logic/player/aiplayer/aidecision/aistrategy"
  "AI decisions: tavimore/logic/player/aiplayer/aidecision"
  "concurrency: tavimore/concurrency"
  "computer seats: tavimore/logic/player/aiplayer"
  "game updaters: tavimore/display/navigation/screens/game/updaters"
  "game roots: tavimore tavimore/logic/gamesimulator"
  "notifications: tavimore/notifications"
  "backend: tavimore/backend"
  "online play: tavimore/online"
  "game server: tavimore/server"
)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckLayers.cmake needs -DSOURCE_DIR=<src folder>")
endif()

set(layer_names)
set(folders)
set(folder_layers)
set(index 0)
foreach(entry IN LISTS LAYERS)
  string(REGEX MATCH "^([^:]+): (.+)$" matched "${entry}")
  list(APPEND layer_names "${CMAKE_MATCH_1}")
  string(REPLACE " " ";" entry_folders "${CMAKE_MATCH_2}")
  foreach(folder IN LISTS entry_folders)
    list(APPEND folders "${folder}")
    list(APPEND folder_layers ${index})
  endforeach()
  math(EXPR index "${index} + 1")
endforeach()
list(LENGTH folders folder_count)
math(EXPR last_folder "${folder_count} - 1")

# The index in LAYERS of the layer of `path` (relative to SOURCE_DIR), or -1.
function(layer_of path out)
  set(best -1)
  set(best_length 0)
  foreach(i RANGE ${last_folder})
    list(GET folders ${i} folder)
    string(LENGTH "${folder}/" length)
    string(SUBSTRING "${path}" 0 ${length} head)
    if(head STREQUAL "${folder}/" AND length GREATER best_length)
      list(GET folder_layers ${i} best)
      set(best_length ${length})
    endif()
  endforeach()
  set(${out} ${best} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
list(SORT files)
set(faults)
foreach(file IN LISTS files)
  layer_of("${file}" own)
  if(own EQUAL -1)
    list(APPEND faults "${file} is in no layer (add its folder to cmake/CheckLayers.cmake)")
    continue()
  endif()
  list(GET layer_names ${own} own_name)
  file(STRINGS "${SOURCE_DIR}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" included "${line}")
    if(NOT included MATCHES "/")
      # A header beside the file: same folder, same layer.
      continue()
    endif()
    if(NOT EXISTS "${SOURCE_DIR}/${included}")
      # Not one of ours (a library's header).
      continue()
    endif()
    layer_of("${included}" theirs)
    if(theirs GREATER own)
      list(GET layer_names ${theirs} their_name)
      list(APPEND faults "${file} (${own_name}) includes ${included} (${their_name}, a layer above)")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Layer check failed:\n  ${text}")
endif()
if(STAMP)
  file(WRITE "${STAMP}" "layers checked\n")
endif()
