# The target "sound" builds content/sound into sound/NAME.wav beside the programs.
find_program(ABC2MIDI abc2midi REQUIRED)
find_program(FLUIDSYNTH fluidsynth REQUIRED)
find_file(SOUND_FONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)

file(GLOB tool_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/sound/*.cpp)
add_executable(make-sound ${tool_sources})
target_link_libraries(make-sound PRIVATE pugixml::pugixml)

set(sound_folder ${PROJECT_BINARY_DIR}/sound)
file(MAKE_DIRECTORY ${sound_folder})
file(GLOB sound_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/sound/*.abc ${PROJECT_SOURCE_DIR}/content/sound/*.xml)
foreach(source ${sound_sources})
  cmake_path(GET source STEM name)
  set(stem ${sound_folder}/${name})
  if(source MATCHES "\\.abc$")
    add_custom_command(OUTPUT ${stem}.wav DEPENDS ${source} make-sound COMMENT "Playing ${name}" VERBATIM
      COMMAND ${ABC2MIDI} ${source} -silent -o ${stem}.mid
      COMMAND ${FLUIDSYNTH} -niq -r 44100 -o synth.reverb.room-size=0.7 -T raw -O float -F ${stem}.raw ${SOUND_FONT} ${stem}.mid
      COMMAND make-sound tune ${source} ${stem}.raw ${stem}.wav
      COMMAND ${CMAKE_COMMAND} -E rm ${stem}.mid ${stem}.raw)
    list(APPEND sound_outputs ${stem}.wav)
  else()
    add_custom_command(OUTPUT ${stem}.made DEPENDS ${source} make-sound COMMENT "Synthesising ${name}" VERBATIM
      COMMAND make-sound recipes ${source} ${sound_folder}
      COMMAND ${CMAKE_COMMAND} -E touch ${stem}.made)
    list(APPEND sound_outputs ${stem}.made)
  endif()
endforeach()
add_custom_target(sound ALL DEPENDS ${sound_outputs})
