@Episode 22 number=18

- bg=stacks music=HEARTH: In February, Odile asked for a proper description of what the earlies sounded like. She had ruled a column. | 二月，奥黛尔要求把早到物的声音正式记录在案。她连格子都画好了。
suyin sleepy: I'll listen, and you write. If I stop talking, it's either very important or I've dropped off. | 我听，你写。要是我不出声了，那要么是事关重大，要么是我睡着了。
suyin closed 2: The kettle: rain on a roof. The bell: somebody's footsteps, and only ever the same somebody. | 水壶：雨打屋顶。钟：一个人的脚步声，从来都只有那一个人。
suyin: Gerald: a clock. And behind them all there's a sort of tune, very worn. It goes... | 杰拉德：钟摆声。这些声音后面，还有一支调子，磨得很旧了。是这样的……
- music=off show=suyin surprise: She opened her mouth and sang one note. The whole room leaned in. Every glimmer on every shelf stood up straight. | 她张口唱了一个音。整间屋子都凑了过来，每层架上的每点微光都立直了。
- sound=Crash clear: Then she clapped both hands over her mouth, and the stool went over, and she was gone. | 接着她用双手捂住了嘴，凳子翻倒，人已经不见了。
-: It was three o'clock. I went up the stair, feeling each step with my hand, until I found the warm one. | 正是三点钟。我顺着楼梯往上，一级一级用手摸，直到摸着暖的那一级。
- fade bg=hall music=GLIMMER show=suyin sad: It was the sixty-first. She was on it, with the blanket over her head. | 是第六十一级。她就坐在那儿，毯子蒙着头。
suyin sad: Was it flat? | 音偏低了吗？
* suyin+15: I don't know. It made my arms tingle. | 不知道。我起了一身鸡皮疙瘩。
  suyin surprise: That isn't a musical term. | 这可不是音乐术语。
  suyin smile: It's better than the ones I used to get. | 不过比我从前听到的那些都好。
* suyin+5: It was perfect. | 完美极了。
  suyin wry: You're kind. That's what they all said at the last concert, in just that voice. | 你真好心。最后那场音乐会上，他们也都是这么说的，连语气都一样。
* suyin+20 price=30: Send for honey, and say nothing. | 去买罐蜂蜜，什么也不说。
  -: I passed it in under the blanket, with a spoon. There was a pause, and a clink. | 我把蜂蜜连同勺子一起递进毯子底下。静了一会儿，传来叮的一声。
  suyin smile: This is for people who are going to sing again. That's very sly. | 这是给还要再唱的人吃的。你可真狡猾。
suyin: I sang in big rooms, with chandeliers. I could hear where every note landed. It was like throwing light. | 我从前在有吊灯的大厅里唱歌。每个音落在哪儿我都听得见，就像把光一把把撒出去。
suyin closed: Then I had a fever, on a ship, and woke up with the left side of the world switched off. | 后来我在船上发了一场烧，醒来时，世界的左半边被关掉了。
suyin: I went up on deck with my tuning fork, and struck it, and held it to that ear. And went on holding it. | 我拿着音叉走上甲板，敲响它，举到那只耳朵边。就那么一直举着。
suyin evade: I don't think I dropped it. I think my hand just didn't see the point. | 我想我不是失手掉的。只是我的手觉得，再拿着也没意思了。
me: And it took the memory with it. | 它把那段记忆也带走了。
suyin: All of them. Every sound I ever heard with both ears. It was a great mercy. I know I've lost something, but I can't hear what. | 全带走了，我用两只耳朵听过的每一个声音。这是莫大的仁慈。我知道自己丢了东西，却听不出丢的是什么。
suyin sad zoom: If I claim it, I'll know just how beautiful it was. And then I'll have to go on living in this. | 一旦认领，我就会清清楚楚地知道那有多美。然后还得接着活在这半边里。
-: The patch of sun had moved a little. She moved with it, without looking. | 那一小块阳光挪了挪。她看也不看，跟着挪了挪。
* suyin+15: Could you hear the tide, before? | 以前，你听得见潮水的心思吗？
  suyin surprise: No. There was too much else. I only noticed it afterwards, in the quiet on that side. | 听不见。那时别的声音太多了。是后来，在安静下来的那一边，我才发觉的。
  suyin closed: Oh. That's where it is. I've been hearing the sea with the deaf one. | 啊。原来是在那儿。我一直是用聋的那只在听海。
* odile+10: I'll leave it out of Odile's column. | 这段我不会写进奥黛尔的表格。
  odile off: I am on the fifty-ninth step, and have heard nothing. There is a cup of tea on the sixtieth. | 我在第五十九级，什么也没有听见。第六十级上有一杯茶。
  suyin smile: She's a terrible eavesdropper. She announces it. | 她真不会偷听，还带通报的。
me: You never finished the tune. The one in the earlies. | 那支调子你还没唱完呢。早到物里的那支。
suyin: It's only three notes. I keep feeling I've heard it round the house. | 只有三个音。我总觉得在这房子里听到过。
me: The Lodger hums. | 房客会哼歌。
suyin evade: Yes. That's one of the places. | 嗯。那是其中一处。
-: I got out the label to write that down. She watched my pen, with her head on one side, and an odd look came over her face. | 我掏出标签把这句记下。她歪着头看我写字，脸上渐渐露出一种奇怪的神情。
me: What? | 怎么了？
suyin sleepy reward=4000: Nothing. It would be a very large thing to be wrong about. I'll listen a bit longer. | 没什么。这么大的事，可不能听错。我再多听一阵吧。
