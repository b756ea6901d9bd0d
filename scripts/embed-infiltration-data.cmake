# Writes the infiltration mission's track and cue files into one source as text, so the game
# carries them as it carries its string tables. Run by the build: -DTRACK= -DCUES= -DOUT=.
file(READ "${TRACK}" track)
file(READ "${CUES}" cues)
file(WRITE "${OUT}.tmp" "// Made by the build from assets/infiltration/track.json and cues.json.\n"
  "#include \"events/infiltration/mission_files.h\"\n\n"
  "namespace events::infiltration {\n\n"
  "std::string_view builtInTrackText() {\n    return R\"halvane_json(${track})halvane_json\";\n}\n\n"
  "std::string_view builtInCuesText() {\n    return R\"halvane_json(${cues})halvane_json\";\n}\n\n"
  "}  // namespace events::infiltration\n")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
