# What the build makes for the share folder beside the assets: fonts and icons from the npm packages, and the sounds.

find_program(PYTHON python3 REQUIRED)
set(npm_folder ${PROJECT_SOURCE_DIR}/node_modules)
if(NOT EXISTS ${npm_folder})
  message(FATAL_ERROR "The font and the icons are missing. Run tools/setup.sh first.")
endif()

foreach(face 700Bold 700Bold_Italic 800ExtraBold 800ExtraBold_Italic 900Black 900Black_Italic)
  file(COPY ${npm_folder}/@expo-google-fonts/nunito/${face}/Nunito_${face}.ttf DESTINATION ${share_folder}/fonts)
endforeach()
file(COPY ${npm_folder}/@expo-google-fonts/nunito/LICENSE_FONT DESTINATION ${share_folder}/fonts)

set(unpack_icons ${PROJECT_SOURCE_DIR}/tools/content/unpack_icons.py)
set(icon_package ${npm_folder}/@iconify-json/game-icons/icons.json)
add_custom_command(
  OUTPUT ${share_folder}/icons.txt
  COMMAND ${PYTHON} ${unpack_icons} ${icon_package} ${share_folder}/icons.txt
  DEPENDS ${unpack_icons} ${icon_package}
  COMMENT "Unpacking the icons")
add_custom_target(icons DEPENDS ${share_folder}/icons.txt)
add_dependencies(engine icons)

set(render_audio ${PROJECT_SOURCE_DIR}/tools/content/render_audio.py)
file(GLOB audio_sources CONFIGURE_DEPENDS assets/Audio/Music/*.abc assets/Audio/Sfx/*.sfx)
add_custom_command(
  OUTPUT audio.stamp
  COMMAND ${PYTHON} ${render_audio} ${PROJECT_SOURCE_DIR}/assets/Audio ${share_folder}/audio
  COMMAND ${CMAKE_COMMAND} -E touch audio.stamp
  DEPENDS ${render_audio} ${audio_sources}
  COMMENT "Rendering the music and the sound effects")
add_custom_target(audio DEPENDS audio.stamp)

foreach(player quillmoor-tests quillmoor-drive quillmoor-bench)
  if(TARGET ${player})
    add_dependencies(${player} audio)
  endif()
endforeach()
if(TARGET quillmoor)
  add_dependencies(quillmoor audio)
  install(TARGETS quillmoor DESTINATION bin)
endif()
install(DIRECTORY assets ${share_folder}/audio ${share_folder}/fonts DESTINATION share/quillmoor)
install(FILES ${share_folder}/icons.txt DESTINATION share/quillmoor)
install(FILES packaging/quillmoor.desktop DESTINATION share/applications)
install(FILES assets/Art/App/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME quillmoor.svg)
