# The contract scenes' art: the drawing kit and one module per dealer (see kit.py).
