@Memory_01 61 keeper=odile

- bg=stacks music=HEARTH: On a wet afternoon in spring, Odile put a luggage label on my desk. Nothing was tied to it. | 春天一个下雨的午后，奥黛尔把一张行李签放在我桌上。签上什么也没系。
odile: This came ashore today. It is mine. You may take off one glove. | 今天漂上岸的。是我的东西。你可以摘一只手套。
me: Rule one. | 第一条规矩。
odile wry: I am acquainted with the head keeper. She will overlook it. | 我认识首席守护人。她不会追究。
- fade bg=shore sound=Chime music=GLIMMER: Summer. I was seven, and my plaits hurt, and I had been given a pencil of my own. | 夏天。我七岁，辫子扎得生疼，刚刚得到一支属于自己的铅笔。
- memory: Mother said I might catalogue the first thing I found. I had searched since breakfast. The sea had brought nothing. | 母亲说，我找到的第一件东西可以由我编目。我从早饭后一直找到现在。大海什么也没送来。
- memory: I was not crying. I was facing the wind. | 我没有哭。我只是迎着风。
- memory: Then, from behind the big rock, a voice said, "Oh dear. I have been washed up." | 这时，大礁石后面有个声音说：“哎呀呀。我被冲上岸啦。”
- memory: Colette, aged five, lay on the tideline in her best frock, with seaweed arranged on her head. | 五岁的科莱特穿着她最好的裙子躺在潮线上，头上精心摆着一把海草。
- memory: I tied the label to her wrist. "Number one. Sister, small. Wet." There was a line for the owner. I put my own name. | 我把标签系在她手腕上。“第一号。妹妹，小号。湿的。”还有一栏是“物主”。我填了自己的名字。
- memory: "Now you have to keep me for ever," she said, "or until I want my tea." | “这下你得永远保管我了，”她说，“或者保管到我想吃点心为止。”
- fade bg=stacks show=odile: The rain came back. Odile was studying the ninth shelf. | 雨声回来了。奥黛尔正端详着第九排架子。
odile evade: For years I remembered only the first half of that sentence. | 许多年里，我只记得那句话的前一半。
*: She wanted her tea, that's all. | 她只是想吃点心了而已。
  odile sad: Yes. It was never an accusation. People get hungry for things. | 是的。那从来不是在怪我。人总会馋点别的什么。
*: She ruined her best frock for you. | 她为你毁了最好的裙子。
  odile smile: She was sent to bed for it, and said that it had been worth it, through the floor. | 她为此被罚早早上床，还隔着地板喊，说值了。
me: Shall I give it a number? | 要给它编号吗？
odile 2: It has one. But I should like a stamp, please. I am going to post it to the item. | 它有编号。不过请给我一张邮票。我要把它寄给该物品。
- reward=9110: On the back she had added a line. "Still on the books. Come to tea." | 她在背面添了一行：“仍在册。来吃点心。”
