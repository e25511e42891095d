# The player picks a keeper, whose night watch is played here.
@NightWatch 23
