@Gift 84 keeper=teo

- bg=lamp_room music=CAPER: I handed Teo a twist of paper. He shook it, sniffed it and held it to his ear before it occurred to him to unwrap it. | 我递给泰奥一个小纸包。他摇了摇，闻了闻，贴在耳边听了听，最后才想起可以拆开。
teo surprise !!: A number six mainspring. Hand drawn! Where did you find it? Who do I have to fight? | 六号主发条。手工拉的！你从哪儿弄来的？我得跟谁决斗？
teo laugh 2: Right. What do you need? Boot polisher? Egg alarm? I could do you a self-opening umbrella by six, and bandages by seven. | 好。你要什么？擦鞋机？煮蛋警报器？六点前我能给你做把自动伞，七点前备好绷带。
me: Nothing. It's not an order. | 什么都不要。这不是订货。
teo ?: Then what did I fix? | 那是我修好了什么？
me: Nothing. I saw it and thought of you. | 也没有。我看见它，就想到了你。
teo evade sweat: While I wasn't there? I wasn't even doing anything. | 在我不在场的时候？我可什么都没表演啊。
- music=HEARTH: He turned the spring over. It seemed to be a new principle to him, and he was looking for where it was fixed on. | 他把发条翻来覆去。这对他似乎是个全新的原理，他在找它是固定在哪儿的。
*: It happens quite often, actually. | 其实这种事常有。
  teo surprise: And it just runs? With nobody winding it? | 它就这么自己转？都不用人上弦？
*: It was small and overwound. | 它个头小，又绷得太紧。
  teo laugh: And full of potential! You were going to say full of potential. | 而且充满潜能！你正要说充满潜能，对吧。
-: He went quiet and busy. Ten minutes later he set a matchbox on the bench, with a key in its side. | 他不说话了，忙了起来。十分钟后，他把一只侧面插着钥匙的火柴盒放在工作台上。
-: It ticked. I waited, from habit, with one arm over my face. It went on ticking. | 它滴答作响。我习惯性地用胳膊挡住脸，等着。它继续滴答。
me: What does it do? | 它是干什么的？
teo smile: Nothing. It's just there, and you like it anyway. I'm trying out the idea. | 什么也不干。它就待在那儿，而你照样喜欢它。我想试试这个思路。
- reward=9110: He keeps it in his top pocket. On quiet nights you can hear him coming. | 他把它揣在胸前口袋里。安静的夜晚，老远就能听见他来了。
