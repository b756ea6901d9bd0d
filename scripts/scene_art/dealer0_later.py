# The backdrops, props and people placed on the mission holder's frames for dealer 0's last eleven scenes.
# SYMBOLS go to the dealer's clip file (scripts/gen-clips); FRAMES, as (label, placements), become
# labelled frames of mission_holder (scripts/draw-scene-art). Each frame's backdrop is its first child.
from scene_art.kit import *  # noqa: F401,F403

SYMBOLS = []
FRAMES = []
